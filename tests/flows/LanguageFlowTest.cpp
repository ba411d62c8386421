// The language as a player meets it: the first start speaks the desktop's language.
#include "tests/flows/FlowRun.h"
#include "tests/flows/FlowScreens.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{

using namespace FlowScreens;

// Sets an environment variable for the runs of one test and restores it afterwards.
class TScopedVariable final
{
public:
    TScopedVariable(const char* name, const char* value) : Name(name)
    {
        const char* old = std::getenv(name);
        HadValue = old != nullptr;
        Old = HadValue ? old : "";
        setenv(name, value, 1);
    }
    ~TScopedVariable()
    {
        if (HadValue) {
            setenv(Name, Old.c_str(), 1);
        } else {
            unsetenv(Name);
        }
    }
    TScopedVariable(const TScopedVariable&) = delete;
    TScopedVariable& operator=(const TScopedVariable&) = delete;

private:
    const char* Name;
    std::string Old;
    bool HadValue = false;
};

TEST(LanguageFlowTest, TheFirstStartSpeaksTheDesktopsLanguage)
{
    const struct {
        const char* Lang;
        const char* Language;
    } cases[] = {{"it_IT.UTF-8", "it"}, {"pt_BR.UTF-8", "pt_BR"}, {"nl_NL.UTF-8", "en"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Lang);
        // The test's own catalogue look-ups leave a LANGUAGE behind, which would come first.
        TScopedVariable noList("LANGUAGE", "");
        TScopedVariable desktop("LANG", c.Lang);
        TFlowRun run;
        ASSERT_EQ(run.Run(TFlowScript(1), kFirstPromptClickable, 5), 0) << run.CommandLine();
        EXPECT_EQ(run.LoadProfiles()->Language, c.Language);
    }
}

} // namespace
