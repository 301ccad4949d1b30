/*
 * Checks the notice that tells the player that the data folder cannot be written. Both tests call
 * DataFolder::CheckWritable() first, then build the notice into the scene and read its state
 * through Shown(). The writable case runs in the test process itself; the unwritable one runs in a
 * child process, which reports its outcome as a string that is empty on success.
 */
#include "tests/engine/core/ChildProcess.h"
#include "tests/game/screens/ScreensFixture.h"

#include "engine/platform/DataFolder.h"
#include "game/profile/PlayerData.h"
#include "game/screens/SaveProblemNotice.h"
#include "game/screens/UIPanel.h"
#include "scenes/templates/SaveProblemTemplate.h"

#include <string>

namespace
{
const std::string CARD = "SaveProblem/Panel/Card";

class SaveProblemTest : public ScreensTest
{
protected:
    // Looks the notice up on each call, so it needs a built SaveProblem object and, after a
    // rebuild, reads the new one.
    bool Shown() { return Object("SaveProblem")->GetComponent<SaveProblemNotice>()->Shown(); }
};

TEST_F(SaveProblemTest, AWritableFolderShowsNoNotice)
{
    // Stops here if the folder cannot be written, since a missing notice would then prove nothing.
    ASSERT_TRUE(DataFolder::CheckWritable());
    SaveProblemTemplate::Build(TheScene());
    RunFor(0.5f);
    EXPECT_FALSE(Shown());
}

TEST_F(SaveProblemTest, AnUnwritableFolderIsNamedAndTheGameGoesOn)
{
    const std::string folder = DataFolder::Path();
    // A child process without root, whom the permissions bind.
    const std::string result =
        RunWithReadOnlyFolder(folder,
                              [&]() -> std::string
                              {
                                  // An expectation that fails in a child process does not reach
                                  // the parent's test result. Each step therefore returns a
                                  // sentence instead, and the first one that goes wrong ends the
                                  // run and names the problem.
                                  if (DataFolder::CheckWritable())
                                  {
                                      return "the folder is taken for writable";
                                  }
                                  SaveProblemTemplate::Build(TheScene());
                                  RunFor(0.5f);
                                  if (!Shown() || TextOf(CARD + "/Folder") != folder ||
                                      TextOf(CARD + "/Title") != "Nothing can be saved")
                                  {
                                      return "no notice naming the folder";
                                  }
                                  // No frame runs before the title is read again, so the language
                                  // change itself must rewrite the open notice.
                                  PlayerData::SetDisplayLanguage(eLanguage::Malay);
                                  if (TextOf(CARD + "/Title") != "Tiada apa-apa boleh disimpan")
                                  {
                                      return "the notice does not follow the language";
                                  }
                                  // Still unwritable: trying again keeps the notice.
                                  TapOn(CARD + "/TryAgain");
                                  RunFor(0.5f);
                                  if (!Shown())
                                  {
                                      return "closed although nothing can be saved";
                                  }
                                  TapOn(CARD + "/Continue");
                                  RunFor(0.5f);
                                  if (Shown())
                                  {
                                      return "not closed by going on";
                                  }
                                  // The next scene of the process does not ask again.
                                  TheScene().Destroy(Object("SaveProblem"));
                                  // The frame separates the removal of the old notice from the
                                  // building of a new one under the same name.
                                  Frame();
                                  SaveProblemTemplate::Build(TheScene());
                                  RunFor(0.5f);
                                  // The empty string is the success value that the parent compares
                                  // with at the end.
                                  return Shown() ? "shown again after going on" : "";
                              });
    // The answer is not used: the check is simply run once more in the parent, after the child's
    // run with the folder read-only.
    DataFolder::CheckWritable();
    EXPECT_EQ(result, "");
}
} // namespace
