/*
 * Assembles the menu scene in a single pass. Build creates the services and the canvas, gathers
 * them in a MenuContext and hands that to the panel builders one after another. The main and task
 * panels they return are registered with the MenuNavigation component on the canvas, which the
 * bottom tabs call at run time. The order of the steps matters twice: a builder finds only those
 * context fields that were filled before it, and siblings made later draw above earlier ones.
 */
#include "MenuScene.h"

#include "HomePanel.h"
#include "LevelUpPanel.h"
#include "MenuContext.h"
#include "MenuHeader.h"
#include "MenuLayout.h"
#include "MenuNavigation.h"
#include "PausedPanel.h"
#include "ProfilePanel.h"
#include "ScorePanel.h"
#include "SettingsPanel.h"
#include "StatisticsPanel.h"
#include "TaskModules.h"

#include "scenes/templates/GameSounds.h"
#include "scenes/templates/LoadingScreenTemplate.h"
#include "scenes/templates/NotificationTemplate.h"
#include "scenes/templates/PopupTemplate.h"
#include "scenes/templates/SaveProblemTemplate.h"
#include "scenes/templates/TemplateText.h"

#include "engine/core/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIStyle.h"
#include "game/profile/DataLoader.h"
#include "game/screens/NotificationManager.h"
#include "game/screens/PopupManager.h"
#include "game/screens/SaveFailureMessage.h"
#include "game/screens/TapSound.h"
#include "game/screens/TimeManager.h"
#include "game/screens/UIPanelInitializer.h"

namespace
{
const Color HEADER_LEFT = Color::FromBytes(94, 76, 222);
const Color HEADER_RIGHT = Color::FromBytes(236, 96, 170);

// The first pair names the parent's corner to place from: {0, 0} is the top left, with y running
// down. The bottom bar uses {0, 1}, the bottom left, and so does not go through this helper.
void PlaceAt(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight)
{
    ioObject.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {inX, inY}, {inWidth, inHeight});
}

GameObject& BuildHeaderBar(GameObject& ioCanvas)
{
    Image* header = UIBuilder::CreateImage(ioCanvas, "Header", Color{});
    PlaceAt(header->GetGameObject(), 0.0f, 0.0f, MenuLayout::SCREEN_WIDTH, MenuLayout::HEADER_HEIGHT);
    // Its colour runs on under a notch or a status bar; its parts stay below them.
    header->GetGameObject().AddComponent<SafeArea>()->Reach(true, false);
    auto* gradient = header->GetGameObject().AddComponent<UIGradient>();
    gradient->FirstColor = HEADER_LEFT;
    gradient->SecondColor = HEADER_RIGHT;
    return header->GetGameObject();
}

// One tab of the bottom bar: an emoji over its label, showing its panel as the only one.
void BottomTab(GameObject& ioBar, MenuNavigation& ioNavigation, UIPanel* inPanel, const char* inName,
               const char* inIcon, const char* inTextId, int inIndex)
{
    // Four equal tabs of 1080 / 4 = 270 units: index 0 starts at x = 0, index 3 at 810 and ends at
    // the screen's edge. A fifth tab needs another divisor.
    const float width = MenuLayout::SCREEN_WIDTH / 4.0f;
    Button* tab = UIBuilder::CreateButton(ioBar, inName, "", UIStyle::SURFACE, UIStyle::PRIMARY);
    GameObject& object = tab->GetGameObject();
    PlaceAt(object, width * static_cast<float>(inIndex), 0.0f, width, MenuLayout::BOTTOM_BAR_HEIGHT);
    tab->GetGameObject().GetComponent<Image>()->CornerRadius = 0.0f;
    // The bar reaches under a gesture bar, where a tab's shadow would show as a line.
    tab->GetGameObject().GetComponent<Image>()->ShadowOffset = 0.0f;
    TextLabel* label = object.FindChild("Label")->GetComponent<TextLabel>();
    label->Style.Size = UIStyle::FONT_SMALL;
    label->ShrinkToFit = true;
    label->MinimumSize = 20.0f;
    // Icon and label share the bar's 180 units of height: the icon takes 20 to 100, the label 104
    // to 164.
    PlaceAt(label->GetGameObject(), 8.0f, 104.0f, width - 16.0f, 60.0f);
    TemplateText::AddDisplay(*label, inTextId);
    TextLabel* icon = UIBuilder::CreateLabel(object, "Icon", inIcon, 56.0f);
    PlaceAt(icon->GetGameObject(), 0.0f, 20.0f, width, 80.0f);
    // The listener stays on the button, so it holds the panel by handle; ShowOnly ignores a null
    // one. The navigation can be a plain pointer because it sits on the canvas that is the bar's
    // parent.
    Handle<UIPanel> panel = inPanel;
    MenuNavigation* navigation = &ioNavigation;
    tab->OnClick.AddPersistentListener([navigation, panel] { navigation->ShowOnly(panel.Get()); });
}

GameObject* BuildBottomBar(MenuContext& ioContext, UIPanel* inHome, UIPanel* inProfile, UIPanel* inStatistics,
                           UIPanel* inSettings)
{
    Image* bar = UIBuilder::CreateImage(ioContext.CanvasRoot, "BottomBar", UIStyle::SURFACE);
    // The negative of a card's offset: the shadow falls upwards on the panels, as the bar stands
    // at the bottom edge.
    bar->ShadowOffset = -UIStyle::SHADOW_OFFSET;
    GameObject& object = bar->GetGameObject();
    object.GetComponent<RectTransform>()->Place({0.0f, 1.0f}, {0.0f, 0.0f},
                                                {MenuLayout::SCREEN_WIDTH, MenuLayout::BOTTOM_BAR_HEIGHT});
    object.AddComponent<SafeArea>()->Reach(false, true);
    BottomTab(object, ioContext.Navigation, inHome, "Home", "🏠", "Menu_Home", 0);
    BottomTab(object, ioContext.Navigation, inProfile, "Profile", "👤", "Menu_Profile", 1);
    BottomTab(object, ioContext.Navigation, inStatistics, "Statistics", "📊", "Menu_Statistics", 2);
    BottomTab(object, ioContext.Navigation, inSettings, "Settings", "⚙️", "Menu_Settings", 3);
    return &object;
}
} // namespace

void MenuScene::Register()
{
    SceneDefinition definition;
    // The whole scene is one step, because Build holds both BeginBuild and EndBuild; splitting it
    // into several steps means taking that pair apart.
    definition.Steps.push_back([](Scene& ioScene) { Build(ioScene); });
    SceneManager::RegisterScene(NAME, std::move(definition));
}

void MenuScene::Build(Scene& inScene)
{
    inScene.BeginBuild();
    // The splash has loaded the stores already; this loader only reads them when the menu is the first scene
    // of the process (a test, a script with --scene Menu).
    inScene.CreateObject("DataLoader")->AddComponent<DataLoader>();
    // The services come first so that every panel builder can reach them; their canvases are moved above
    // the menu's at the end.
    GameObject* popup = PopupTemplate::Build(inScene);
    GameObject* notifications = NotificationTemplate::Build(inScene);
    notifications->AddComponent<SaveFailureMessage>()->SetMessage(
        &AssetStore::Get<NotificationMessage>("SaveFailed"));

    GameObject* canvas = UIBuilder::CreateCanvas(inScene, CANVAS);
    UIBuilder::CreateImage(*canvas, "Background", UIStyle::BACKGROUND)
        ->GetGameObject()
        .GetComponent<RectTransform>()
        ->Stretch();
    auto* navigation = canvas->AddComponent<MenuNavigation>();
    auto* timeManager = canvas->AddComponent<TimeManager>();
    // Made before the header and the bottom bar, so both of them draw above the panels.
    GameObject* panels = UIBuilder::CreateElement(*canvas, "Panels");
    panels->GetComponent<RectTransform>()->Stretch();
    GameObject& header = BuildHeaderBar(*canvas);

    // The context holds references, not copies: MainPanels is the navigation's own list, still
    // empty here, and what is pushed to it below shows up in the context too. The pointers that
    // are not set yet stay null for the builders that run before them.
    MenuContext context{inScene, *canvas, *panels, header, navigation->MainPanels(), *navigation};
    context.Popups = popup->GetComponent<PopupManager>();
    context.Notifications = notifications->GetComponent<NotificationManager>();
    context.Time = timeManager;

    MenuHeader::Build(context);
    UIPanel* home = HomePanel::Build(context);
    context.HomePanel = home;
    navigation->SetHomePanel(home);
    UIPanel* profile = ProfilePanel::Build(context);
    UIPanel* statistics = StatisticsPanel::Build(context);
    UIPanel* settings = SettingsPanel::Build(context);
    for (UIPanel* panel : {home, profile, statistics, settings})
    {
        navigation->MainPanels().push_back(panel);
    }
    // A task panel is registered twice: under its name, so that PlayTask can find it, and in the
    // main list, so that showing another panel closes it.
    for (const TaskModule& task : TaskModules::All())
    {
        UIPanel* panel = task.BuildPanel(context);
        navigation->SetTaskPanel(task.Name, panel);
        navigation->MainPanels().push_back(panel);
    }
    ScorePanel::Build(context);

    // The tabs hold the four panels, so the bar can only be built after them. Until this line the
    // context's BottomBar is null, for the task and score panel builders as well.
    context.BottomBar = BuildBottomBar(context, home, profile, statistics, settings);
    navigation->SetBottomBar(context.BottomBar);
    navigation->SetPausedPanel(PausedPanel::Build(context));
    navigation->SetTimeManager(timeManager);
    LevelUpPanel::Build(context);
    // Every tap clicks.
    GameObject* tap = inScene.CreateObject("Tap Sound");
    tap->AddComponent<AudioSource>()->Clip = GameSounds::Tap();
    tap->AddComponent<TapSound>();

    // Home is the panel the menu opens on.
    auto* initializer = canvas->AddComponent<UIPanelInitializer>();
    initializer->SetPanels({home});

    SaveProblemTemplate::Build(inScene);
    // Each call moves its canvas to the end, so the later one wins: notifications lie above the
    // popup, and both above the menu. The loading screen is built after these moves so that they
    // do not put it underneath.
    popup->SetAsLastSibling();
    notifications->SetAsLastSibling();
    // Opens shown and fades out, carrying on the splash's loading screen across the switch.
    LoadingScreenTemplate::Build(inScene, true);
    inScene.EndBuild();
}
