/*
 * Checks how booleans are kept as integers in the settings store: SetBool writes 1 or 0, a second
 * Open on the same folder takes the place of a restart, and GetBool accepts 1 alone as true.
 */
#include "UploadFixture.h"

#include "game/common/Constants.h"
#include "game/research/PrefsUtils.h"

#include <gtest/gtest.h>

using PrefsUtilsTest = UploadFixture;

TEST_F(PrefsUtilsTest, StoresBooleansAsOneAndZeroThatOutliveTheProcess)
{
    PrefsUtils::SetBool(Constants::TAG_FAILEDTOSHAREDATA, true);
    EXPECT_EQ(SettingsStore::GetInt("FailedToShareData"), 1);
    SettingsStore::Open(Folder());
    EXPECT_TRUE(PrefsUtils::GetBool("FailedToShareData"));

    PrefsUtils::SetBool("FailedToShareData", false);
    SettingsStore::Open(Folder());
    // A missing key reads as false too, so HasKey is what tells a stored 0 from a removed entry.
    EXPECT_TRUE(SettingsStore::HasKey("FailedToShareData"));
    EXPECT_EQ(SettingsStore::GetInt("FailedToShareData"), 0);
    EXPECT_FALSE(PrefsUtils::GetBool("FailedToShareData"));
}

TEST_F(PrefsUtilsTest, OnlyOneReadsTrue)
{
    EXPECT_FALSE(PrefsUtils::GetBool("Missing"));
    for (const int stored : {0, 2, -1})
    {
        SettingsStore::SetInt("Key", stored);
        EXPECT_FALSE(PrefsUtils::GetBool("Key")) << stored;
    }
}
