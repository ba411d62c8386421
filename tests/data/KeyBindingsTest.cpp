/*
 * Tests TKeyBindings, which holds three key slots per TKeyAction, starting from defaults. Assign
 * replaces all of an action's keys with one chosen key. It refuses keys held by another action,
 * reserved keys and out-of-range codes, and leaves the bindings unchanged when it refuses. Reset
 * restores the defaults, and the per-action texts round-trip through SetFromTexts.
 */
#include "data/VNKeyBindings.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kK = 37;
constexpr int kA = 30;
constexpr int kSpace = 57;

TEST(KeyBindings, AChosenKeyReplacesEveryKeyOfTheAction)
{
    TKeyBindings keys;
    ASSERT_TRUE(keys.Has(TKeyAction::Jump, kSpace));
    ASSERT_TRUE(keys.Assign(TKeyAction::Jump, kK));
    // The chosen key takes the first slot and the other two are cleared to 0.
    EXPECT_EQ(keys.Keys(TKeyAction::Jump), (TKeyBindings::TKeys{kK, 0, 0}));
    EXPECT_FALSE(keys.IsDefault());
    keys.Reset();
    EXPECT_TRUE(keys.IsDefault());
}

struct TRefusal {
    TKeyAction Action;
    int Key;
    const char* Why;
};

class KeyRefusal : public testing::TestWithParam<TRefusal>
{
};

TEST_P(KeyRefusal, ChangesNothing)
{
    TKeyBindings keys;
    EXPECT_FALSE(keys.Assign(GetParam().Action, GetParam().Key)) << GetParam().Why;
    EXPECT_TRUE(keys.IsDefault());
}

// Each case must be refused with the defaults left intact: keys held by another action, Enter,
// Escape, 0, and 256 past the accepted range.
INSTANTIATE_TEST_SUITE_P(Keys, KeyRefusal,
                         testing::Values(TRefusal{TKeyAction::Jump, kA, "A walks left"},
                                         TRefusal{TKeyAction::Menu, kSpace, "Space jumps"},
                                         TRefusal{TKeyAction::Strike, TKeyBindings::kEnter, "Enter is kept"},
                                         TRefusal{TKeyAction::Jump, TKeyBindings::kEscape,
                                                  "Escape only opens the menu"},
                                         TRefusal{TKeyAction::Left, 0, "no key"},
                                         TRefusal{TKeyAction::Left, 256, "beyond the keyboard"}));

TEST(KeyBindings, AKeyOfTheSameActionOrAFreedOneIsTaken)
{
    TKeyBindings keys;
    EXPECT_TRUE(keys.Assign(TKeyAction::Left, kA)) << "A already walks left";
    EXPECT_EQ(keys.OtherOwner(TKeyAction::Jump, kA), TKeyAction::Left);
    ASSERT_TRUE(keys.Assign(TKeyAction::Jump, kK));
    // Once Jump has moved to K, Space belongs to no action, so Strike may take it.
    EXPECT_TRUE(keys.Assign(TKeyAction::Strike, kSpace)) << "Space no longer jumps";
}

TEST(KeyBindings, TextsGoBothWays)
{
    TKeyBindings keys;
    keys.Assign(TKeyAction::Crouch, 46);
    std::array<std::string, kKeyActionCount> texts;
    for (TKeyAction action : kKeyActions)
        texts[static_cast<size_t>(action)] = keys.Text(action);
    // An action's keys are written as numbers separated by spaces; Jump keeps its defaults despite
    // the Crouch change.
    EXPECT_EQ(texts[static_cast<size_t>(TKeyAction::Jump)], "57 200 17");
    TKeyBindings read;
    ASSERT_TRUE(read.SetFromTexts(texts));
    // The changed Crouch key survives the trip through text, so the read bindings compare equal to
    // the written ones.
    EXPECT_EQ(read, keys);
}

} // namespace
