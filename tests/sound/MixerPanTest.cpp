/*
 * Checks PanFor, which turns a sound's position relative to the listener into a pan angle in
 * degrees and a distance level that reaches 255 at the far edge, against a table of positions.
 */
#include "platform/Mixer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace
{

struct TPanCase {
    const char* What;
    TMixerPosition Position;
    int Angle;
    int Distance;
};

// Lets gtest print a failing case by its description instead of raw bytes.
void PrintTo(const TPanCase& pan, std::ostream* out)
{
    *out << pan.What;
}

class MixerPanTest : public testing::TestWithParam<TPanCase>
{
};

TEST_P(MixerPanTest, MapsAPositionToAnAngleAndADistance)
{
    const TPanCase& pan = GetParam();
    const TMixerPan result = PanFor(pan.Position);
    EXPECT_EQ(result.Angle, pan.Angle) << pan.What;
    EXPECT_EQ(result.Distance, pan.Distance) << pan.What;
}

// Each position gives three coordinates, then a near and a far distance; the expected levels fit a
// rounded linear scale from near to far: 600 of 3600 gives 42.5, so 43, and 1800 of 3600 gives
// 127.5, so 128.
INSTANTIATE_TEST_SUITE_P(
    Positions, MixerPanTest,
    testing::Values(TPanCase{"at the listener", {0, 0, 0, 400, 4000}, 0, 0},
                    TPanCase{"inside the near distance", {0, 0, 399, 400, 4000}, 0, 0},
                    TPanCase{"to the right", {1000, 0, 0, 400, 4000}, 90, 43},
                    TPanCase{"behind", {0, 0, -2200, 400, 4000}, 180, 128},
                    TPanCase{"to the left, far away", {-9000, 0, 0, 400, 4000}, 270, 255},
                    TPanCase{"height counts for distance only", {0, 4000, 0, 400, 4000}, 0, 255},
                    TPanCase{"no span between near and far", {500, 0, 0, 400, 400}, 90, 255}),
    [](const testing::TestParamInfo<TPanCase>& info) {
        // Test names keep only the letters and digits of the description, since gtest accepts no
        // spaces or commas there.
        std::string name;
        for (const char* c = info.param.What; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

} // namespace
