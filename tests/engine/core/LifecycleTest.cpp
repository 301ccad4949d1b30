/*
 * Checks when components get their callbacks while objects are built, activated, disabled and
 * destroyed and frames pass. RecordingComponent writes its callbacks to the fixture's journal as
 * "name.Callback", and its hooks let a test act from inside one. HeadlessDriver advances frames by
 * given times, so the journals can be compared line by line.
 */
#include "EngineTestFixture.h"
#include "RecordingComponent.h"

#include "engine/core/Handle.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"

#include <algorithm>

using Journal = std::vector<std::string>;

namespace
{
// Drops the lines that contain inCall anywhere. Tests pass "Fixed" to leave out physics steps,
// whose number depends on the time that has passed.
std::vector<std::string> Without(const Journal& inJournal, const std::string& inCall)
{
    Journal result;
    std::copy_if(inJournal.begin(), inJournal.end(), std::back_inserter(result),
                 [&](const std::string& inLine) { return inLine.find(inCall) == std::string::npos; });
    return result;
}
} // namespace

class LifecycleTest : public EngineTest
{
protected:
    // Outlives TearDown, which shuts the engine down, so components can write to it up to their
    // end.
    Journal journal;
};

TEST_F(LifecycleTest, BatchRunsEveryAwakeBeforeAnyStartAndStartBeforeFirstUpdate)
{
    TheScene().BeginBuild();
    GameObject* a = TheScene().CreateObject("A");
    a->AddComponent<RecordingComponent>(journal, "a");
    GameObject* b = TheScene().CreateObject("B", a);
    b->AddComponent<RecordingComponent>(journal, "b");
    EXPECT_TRUE(journal.empty()) << "creation steps wait for the end of the build";
    TheScene().EndBuild();
    // Too short for a physics step of 0.02 s, so the journal needs no filtering here.
    HeadlessDriver::Step(0.01f);

    // Awake and OnEnable come as a pair for each component, parent first. Start waits until both
    // components have had theirs, and b.Start comes before a.Update.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                                "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, PhysicsStepsFollowScaledTimeAndStopAtScaleZero)
{
    TheScene().CreateObject("A")->AddComponent<RecordingComponent>(journal, "a");
    auto fixedCount = [&] { return std::count(journal.begin(), journal.end(), "a.FixedUpdate"); };

    HeadlessDriver::Step(0.1f);
    // 0.1 s holds five physics steps of 0.02 s.
    EXPECT_EQ(fixedCount(), 5);

    Time::SetTimeScale(0.5f);
    HeadlessDriver::Step(0.1f);
    EXPECT_EQ(fixedCount(), 5 + 2) << "0.05 s of game time holds two and a half steps";

    Time::SetTimeScale(0.0f);
    HeadlessDriver::RunFor(1.0f, 60);
    EXPECT_EQ(fixedCount(), 7);
    // The two single steps and the 60 frames of RunFor make 62.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Update"), 62) << "frames go on while paused";
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame)
{
    GameObject* a = TheScene().CreateObject("A");
    auto* first = a->AddComponent<RecordingComponent>(journal, "a");
    bool added = false;
    first->OnUpdateDo = [&]
    {
        // The hook runs in each Update, so the flag limits it to one new object.
        if (!added)
        {
            added = true;
            TheScene().CreateObject("B")->AddComponent<RecordingComponent>(journal, "b");
        }
    };
    HeadlessDriver::Step(0.01f);
    HeadlessDriver::Step(0.01f);
    // b awakes in the frame that creates it, right after a.Update, but its Start comes in the next
    // frame, ahead of that frame's updates.
    EXPECT_EQ(Without(journal, "Fixed"), (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake",
                                                  "b.OnEnable", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation)
{
    GameObject* parent = TheScene().CreateObject("Parent");
    // Done before the child exists, so the child is inactive through its parent alone and its
    // Awake is held back.
    parent->SetActive(false);
    GameObject* child = TheScene().CreateObject("Child", parent);
    auto* component = child->AddComponent<RecordingComponent>(journal, "c");
    HeadlessDriver::Step(0.01f);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    HeadlessDriver::Step(0.01f);
    EXPECT_EQ(Without(journal, "Fixed"), (Journal{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));
    EXPECT_TRUE(component->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, DeactivatingDisablesChildrenAndReactivatingDoesNotStartAgain)
{
    GameObject* parent = TheScene().CreateObject("Parent");
    TheScene().CreateObject("Child", parent)->AddComponent<RecordingComponent>(journal, "c");
    HeadlessDriver::Step(0.01f);
    journal.clear();

    parent->SetActive(false);
    HeadlessDriver::Step(0.01f);
    parent->SetActive(true);
    HeadlessDriver::Step(0.01f);
    // The frame spent inactive leaves no Update between OnDisable and OnEnable.
    EXPECT_EQ(Without(journal, "Fixed"), (Journal{"c.OnDisable", "c.OnEnable", "c.Update"}));
}

TEST_F(LifecycleTest, DestroyRunsAtEndOfFrameAndHandlesReadAbsent)
{
    GameObject* parent = TheScene().CreateObject("Parent");
    auto* component = parent->AddComponent<RecordingComponent>(journal, "p");
    GameObject* child = TheScene().CreateObject("Child", parent);
    child->AddComponent<RecordingComponent>(journal, "c");
    Handle<GameObject> parentHandle(parent);
    Handle<GameObject> childHandle(child);
    Handle<RecordingComponent> componentHandle(component);
    HeadlessDriver::Step(0.01f);
    journal.clear();

    // The request comes in the parent's own Update, yet the child still updates in that frame.
    // Afterwards both get OnDisable before either gets OnDestroy, parent first.
    component->OnUpdateDo = [&] { TheScene().Destroy(parent); };
    HeadlessDriver::Step(0.01f);

    EXPECT_EQ(Without(journal, "Fixed"),
              (Journal{"p.Update", "c.Update", "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(TheScene().Find("Parent"), nullptr);
    EXPECT_EQ(TheScene().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime)
{
    GameObject* object = TheScene().CreateObject("A");
    Handle<GameObject> handle(object);
    // The 0.4 s below is too short, the paused 2 s count for nothing, and the last 0.2 s bring the
    // game time to 0.6 s.
    TheScene().Destroy(object, 0.5f);

    HeadlessDriver::RunFor(0.4f, 10);
    EXPECT_TRUE(handle);
    Time::SetTimeScale(0.0f);
    HeadlessDriver::RunFor(2.0f, 10);
    EXPECT_TRUE(handle) << "a paused game does not run the delay down";
    Time::SetTimeScale(1.0f);
    HeadlessDriver::RunFor(0.2f, 10);
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, ObjectCreatedAndDestroyedInOneFrameStillAwakesAndIsDestroyed)
{
    GameObject* a = TheScene().CreateObject("A");
    auto* spawner = a->AddComponent<RecordingComponent>(journal, "a");
    spawner->OnUpdateDo = [&]
    {
        GameObject* temporary = TheScene().CreateObject("T");
        temporary->AddComponent<RecordingComponent>(journal, "t");
        // Asked for before t has awoken. It still gets Awake and OnEnable, so that OnDisable and
        // OnDestroy have their counterparts, but no Start, which would belong to the next frame.
        TheScene().Destroy(temporary);
        spawner->OnUpdateDo = nullptr;
    };
    HeadlessDriver::Step(0.01f);
    EXPECT_EQ(Without(journal, "Fixed"), (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "t.Awake",
                                                  "t.OnEnable", "t.OnDisable", "t.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyFromOnDestroyOfAnotherObjectRunsNextFrame)
{
    GameObject* a = TheScene().CreateObject("A");
    GameObject* b = TheScene().CreateObject("B");
    // The request arrives while this frame's destruction is already running, so b lives on until
    // the end of the next frame.
    a->AddComponent<RecordingComponent>(journal, "a")->OnDestroyDo = [&] { TheScene().Destroy(b); };
    b->AddComponent<RecordingComponent>(journal, "b");
    Handle<GameObject> bHandle(b);
    TheScene().Destroy(a);
    HeadlessDriver::Step(0.01f);
    EXPECT_TRUE(bHandle);
    HeadlessDriver::Step(0.01f);
    EXPECT_FALSE(bHandle);
}

TEST_F(LifecycleTest, InstantiateBuildsTemplateAsOneBatch)
{
    GameObject* root = TheScene().CreateObject("Root");
    Template card = [&](Scene& inScene, GameObject* inParent)
    {
        GameObject* cardObject = inScene.CreateObject("Card", inParent);
        cardObject->AddComponent<RecordingComponent>(journal, "card");
        GameObject* face = inScene.CreateObject("Face", cardObject);
        // The hook is set after AddComponent returns, so it runs only if Awake is held back until
        // the template is done. cardObject is captured by value because the local variable is gone
        // by then.
        face->AddComponent<RecordingComponent>(journal, "face")->OnAwakeDo = [&journal = journal, cardObject]
        {
            journal.push_back(cardObject->FindChild("Face") != nullptr ? "tree complete" : "tree incomplete");
        };
        return cardObject;
    };
    GameObject* first = TheScene().Instantiate(card, root);
    GameObject* second = TheScene().Instantiate(card, root);
    EXPECT_EQ(journal,
              (Journal{"card.Awake", "card.OnEnable", "face.Awake", "tree complete", "face.OnEnable",
                       "card.Awake", "card.OnEnable", "face.Awake", "tree complete", "face.OnEnable"}));
    EXPECT_EQ(first->SiblingIndex(), 0);
    EXPECT_EQ(second->SiblingIndex(), 1);
    first->SetAsLastSibling();
    EXPECT_EQ(root->Children(), (std::vector<GameObject*>{second, first}));
    // Both cards have the same path. Find returns the first in sibling order, which is second now
    // that first has moved to the end.
    EXPECT_EQ(TheScene().Find("Root/Card/Face"), second->FindChild("Face"));
    EXPECT_EQ(first->FindChild("Face")->Path(), "Root/Card/Face");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartsWhenEnabled)
{
    auto* component = TheScene().CreateObject("A")->AddComponent<RecordingComponent>(journal, "a");
    component->SetEnabled(false);
    HeadlessDriver::Step(0.01f);
    component->SetEnabled(true);
    HeadlessDriver::Step(0.01f);
    // The object was active when the component was added, so Awake and OnEnable came before
    // SetEnabled(false). The Start still owed comes in the first frame after it is enabled again.
    EXPECT_EQ(Without(journal, "Fixed"),
              (Journal{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, FailingCallbackIsLoggedAndTheFrameGoesOn)
{
    auto* failing = TheScene().CreateObject("Faulty")->AddComponent<RecordingComponent>(journal, "f");
    failing->OnUpdateDo = [] { throw std::runtime_error("boom"); };
    TheScene().CreateObject("Other")->AddComponent<RecordingComponent>(journal, "o");
    // Must exist before the step to catch what is logged during it.
    LogCapture log;
    HeadlessDriver::Step(0.01f);
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "Update of Faulty failed: boom"));
    // The other object was created after the failing one, so its Update shows that the exception
    // did not end the frame.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "o.Update"), 1);
}
