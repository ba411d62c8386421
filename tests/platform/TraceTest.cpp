// The run's trace: one JSON object a line, in memory and in its file.
#include "platform/Trace.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace
{

TEST(TraceTest, EachEventIsOneJsonLineWithItsTick)
{
    TTrace trace;
    trace.Write(0, "command", {{"command", 69}});
    trace.Write(12, "scene created", {{"class", "TVNLogo"}, {"name", "Logo"}, {"alpha", 0}});
    trace.Write(13, "error", {{"message", "Image \"x.engine\" not found\n\ttab \\ slash"}});
    ASSERT_EQ(trace.Lines().size(), 3u);
    // Each line starts with tick and event, followed by the fields in the order given; numbers
    // stay bare and strings are quoted.
    EXPECT_EQ(trace.Lines()[0], R"({"tick":0,"event":"command","command":69})");
    EXPECT_EQ(trace.Lines()[1],
              R"({"tick":12,"event":"scene created","class":"TVNLogo","name":"Logo","alpha":0})");
    EXPECT_EQ(
        trace.Lines()[2],
        R"({"tick":13,"event":"error","message":"Image \"x.engine\" not found\u000a\u0009tab \\ slash"})");
}

TEST(TraceTest, AnOpenFileGetsEveryLineAsItComes)
{
    TTempDir folder;
    TTrace trace;
    std::string error;
    // OpenFile reports failure through its return value and fills error.
    ASSERT_TRUE(trace.OpenFile(folder.File("trace.jsonl"), error)) << error;
    trace.Write(1, "command", {{"command", 68}});
    // The file is read back while the trace is still open, so each Write must already have reached
    // it.
    std::ifstream in(folder.File("trace.jsonl"));
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, R"({"tick":1,"event":"command","command":68})");
}

TEST(TraceTest, AFileThatCannotBeWrittenIsReported)
{
    TTrace trace;
    std::string error;
    EXPECT_FALSE(trace.OpenFile("/nonexistent-folder/trace.jsonl", error));
    // The error message must name the path that failed.
    EXPECT_NE(error.find("/nonexistent-folder/trace.jsonl"), std::string::npos);
}

} // namespace
