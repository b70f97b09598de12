/*
 * Builds the profile screen on its own inactive canvas and wires it to the avatar and ball
 * managers. The item list read first drives both grids: each entry yields a button with its
 * overlays and a matching record in a manager. The left card holds the icon, name field, cash, ad
 * button and message line, and the tabs and grids fill the rest. Buttons call the avatar manager
 * through a Ref, and the result gives the menu the canvas, the cash text and a picture lookup.
 */
#include "shell/scenes/ProfileScreen.hpp"

#include <string>
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/TextField.hpp"
#include "shell/flow/PanelComponents.hpp"
#include "shell/navigation/MenuNavigator.hpp"
#include "shell/profile/AvatarManager.hpp"
#include "shell/profile/BallBounce.hpp"
#include "shell/profile/BallManager.hpp"
#include "shell/scenes/ProfileItems.hpp"
#include "shell/scenes/ScenePieces.hpp"
#include "shell/seams/Pictures.hpp"

namespace Morwick::Shell {

using namespace Engine;

namespace {

constexpr uint32_t kAccent = 0xffc629;
constexpr uint32_t kNavyLight = 0x1e3460;
// Takes 10 points off for the gap below and the banner's room plus 4 for the gap above. If the
// banner's room were 50, the height would be 326.
constexpr float kPanelHeight = 390.0f - 10.0f - (Pieces::kBannerRoom + 4.0f);  ///< Fits the phone's layout.

// The negative insets push the outline 3 points outside its parent on every side. It takes no
// raycasts, so a press on the framed button still reaches the button.
Ui::Node Frame(std::string name) {
    Ui::Node frame =
        Ui::Box(std::move(name)).Stretch({-3, -3, -3, -3}).Sliced(Ui::FrameTexture(), {1, 1, 1, 1}, Ui::Hex(kAccent));
    frame.Get<Engine::Image>().SetBorderScale(3.0f);
    frame.Get<Engine::Image>().SetRaycastTarget(false);
    return frame;
}

// Makes one button per avatar in the item list and pushes a record of its widgets to the manager,
// then adds the buy button. The manager's later lookups by id work on these records, so the ids
// should be unique in the data.
void AddAvatarGrid(Ui::Node& area, AvatarManager& manager, const ProfileItems& items) {
    Ui::Node header = Ui::Text("CHOOSE YOUR AVATAR")
                          .Name("Avatar_Header")
                          .Bold()
                          .Size(18)
                          .Anchor(Align::TopLeft, {0, -10})
                          .Size(300, 24);
    // The grid and its buy button go together, so the ball tab hides both.
    Ui::Node tab = Ui::Box("Avatar_Icons").Stretch();
    // Six columns of 82-point-high cells: two rows take 82 + 10 + 82 = 174 of the 180 points, so a
    // third row would run past the grid's box.
    Ui::Node grid = Ui::Box("AvatarGrid").Anchor(Align::TopLeft, {0, -54}).Size(516, 180).Grid({78, 82}, {10, 10}, 6);
    for (const ProfileItems::Avatar& entry : items.avatars) {
        AvatarManager::Avatar avatar;
        avatar.id = entry.id;
        avatar.price = entry.price;
        avatar.avatarIcon = Picture(entry.picture);
        const std::string id = std::to_string(entry.id);
        Ui::Node button = Ui::Button("").Name("Avatar" + id);
        // Insets run left, bottom, right, top. The 22 at the bottom keeps the picture clear of the
        // price line, which spans 2 to 20. A missing picture leaves a plain navy plate.
        button.Add(Ui::Image(avatar.avatarIcon, avatar.avatarIcon ? Color(1.0f) : Ui::Hex(kNavyLight))
                       .Name("AvatarPicture" + id)
                       .Stretch({8, 22, 8, 4}));
        // A price of 0 or less reads "FREE". The manager's record holds no reference to this text,
        // so it is written once here.
        const std::string price = entry.price > 0 ? std::to_string(entry.price) : "FREE";
        button.Add(Ui::Text(price)
                       .Name("AvatarPrice" + id)
                       .Size(13)
                       .Align(Align::Center)
                       .TextColor(Ui::Hex(kAccent))
                       .Anchor(Align::Bottom, {0, 2})
                       .Size(74, 18));
        Ui::Node lock = Ui::Box("AvatarLock" + id).Stretch({6, 22, 6, 4}).Background(Color(0.0f, 0.0f, 0.02f, 0.55f));
        lock.Add(Pieces::Picture("textures/icons/lock", Color(1.0f))
                     .Name("AvatarLockIcon" + id)
                     .Anchor(Align::Center)
                     .Size(26, 26));
        button.Add(lock);
        // Added after the lock, so the highlight is drawn over the shade if both are active.
        Ui::Node hover = Frame("AvatarHover" + id);
        button.Add(hover);
        avatar.avatarButton = &button.Get<Engine::Button>();
        avatar.lockedOverlay = &lock.Object();
        avatar.hoverIndicator = &hover.Object();
        manager.avatars.push_back(avatar);
        grid.Add(button);
    }
    // The buy button may outlive the manager, so its callback captures a checked Ref instead of
    // the reference.
    Ref<AvatarManager> ref(&manager);
    // Beside the header and clear of the grid: "BUY", the coin, then the price the manager writes.
    Ui::Node buy = Ui::Button("",
                              [ref] {
                                  if (ref) ref->BuySelectedAvatar();
                              })
                       .Name("BuySelectedAvatar")
                       .Anchor(Align::TopLeft, {236, -4})
                       .Size(180, 44);
    buy.Add(
        Ui::Text("BUY").Name("BuyLabel").Bold().Size(18).Align(Align::Left).Anchor(Align::Left, {14, 0}).Size(48, 30));
    buy.Add(Pieces::Picture("textures/icons/coin", Ui::Hex(kAccent))
                .Name("BuyCoin")
                .Anchor(Align::Left, {64, 0})
                .Size(22, 22));
    // Left empty on purpose: the manager receives this text as its buy button text. Shrinking lets
    // a long price fit the 78 points beside the coin.
    Ui::Node price = Ui::Text("")
                         .Name("BuyPrice")
                         .Bold()
                         .Size(20)
                         .TextColor(Ui::Hex(kAccent))
                         .Align(Align::Left)
                         .Anchor(Align::Left, {94, 0})
                         .Size(78, 30)
                         .Overflow(Text::Overflow::Shrink);
    buy.Add(price);
    tab.Add(grid).Add(buy);
    area.Add(header).Add(tab);
    // Only the outer button and the price text are handed over; hiding the button's object takes
    // its label and coin with it.
    manager.buyButton = &buy.Object();
    manager.buyButtonText = &price.Get<Engine::Text>();
    manager.Avatar_Header = &header.Object();
    manager.Avatar_Icons = &tab.Object();
}

// Builds the ball tab: a grid of buttons on the left and a stage with one preview per ball on the
// right. It takes the avatar manager because that one owns the switching between tabs and needs
// this header and icon area.
void AddBallGrid(Ui::Node& area, AvatarManager& avatars, const ProfileItems& items) {
    Ui::Node header = Ui::Text("CHOOSE YOUR BALL")
                          .Name("FootBall_Header")
                          .Bold()
                          .Size(18)
                          .Anchor(Align::TopLeft, {0, -10})
                          .Size(300, 24);
    Ui::Node icons = Ui::Box("FootBall_Icons").Anchor(Align::TopLeft, {0, -54}).Size(516, 190);
    Ui::Node grid = Ui::Box("BallGrid").Anchor(Align::TopLeft, {0, 0}).Size(190, 190).Grid({88, 88}, {10, 10}, 2);
    // Starts 20 points right of the 190-point grid and ends at 510, inside the 516-point area.
    Ui::Node stage =
        Ui::Box("BallStage").Anchor(Align::TopLeft, {210, 0}).Size(300, 186).Background(Ui::Hex(0x08132a, 0.8f));
    Ui::Node shadow = Ui::Image(Ui::Disc(), Color(0.0f, 0.0f, 0.0f, 0.45f))
                          .Name("BallShadow")
                          .Anchor(Align::Bottom, {0, 14})
                          .Size(70, 12);
    // The shadow goes in before any preview, so the balls are drawn over it.
    stage.Add(shadow);
    // The manager sits on the tab's own object, so showing the tab again enables it again, which
    // rereads the stored ball and rehooks the buttons. The list is filled below, and only buttons
    // in it at that moment are hooked.
    auto& manager = icons.Object().AddComponent<BallManager>();
    for (const ProfileItems::Ball& entry : items.balls) {
        BallManager::Balls ball;
        ball.id = entry.id;
        const std::string id = std::to_string(entry.id);
        auto picture = Picture(entry.picture);
        Ui::Node button = Ui::Button("").Name("Ball" + id);
        button.Add(
            Ui::Image(picture, picture ? Color(1.0f) : Color(0.9f)).Name("BallPicture" + id).Stretch({14, 26, 14, 6}));
        button.Add(Ui::Text(entry.name).Size(13).Align(Align::Center).Anchor(Align::Bottom, {0, 3}).Size(88, 18));
        Ui::Node hover = Frame("BallHover" + id);
        // Balls have no price, and the ball manager switches this overlay off on every redraw.
        Ui::Node lock = Ui::Box("BallLock" + id).Stretch().Background(Color(0.0f, 0.0f, 0.0f, 0.5f));
        button.Add(hover).Add(lock);
        grid.Add(button);
        // The preview: the ball itself, hopping whenever it is shown.
        Ui::Node preview = Ui::Image(picture, picture ? Color(1.0f) : Color(0.9f))
                               .Name("BallPreview" + id)
                               .Anchor(Align::Bottom, {0, 18})
                               .Size(64, 64);
        preview.Get<Engine::Image>().SetPreserveAspect(true);
        // Added after the image is anchored, because the bounce takes its resting position from
        // the rectangle when it wakes. At the top of the first hop the ball reaches 18 + 90 + 64 =
        // 172 of the stage's 186 points.
        auto& bounce = preview.Object().AddComponent<BallBounce>();
        bounce.pointsPerUnit = 45.0f;  // The first hop rises 90 points, most of the stage.
        stage.Add(preview);
        ball.ballButton = &button.Get<Engine::Button>();
        ball.hoverEffect = &hover.Object();
        ball.lockedOverlay = &lock.Object();
        ball.ballObject = &preview.Object();
        manager.balls.push_back(ball);
    }
    icons.Add(grid).Add(stage);
    area.Add(header).Add(icons);
    avatars.FootBall_Header = &header.Object();
    avatars.FootBall_Icons = &icons.Object();
}

}  // namespace

// Assembles the whole screen once. The grids have to be built before the picture lookup further
// down, which copies from the avatar records they create.
ProfileScreen BuildProfileScreen(float /*loadingSeconds*/) {
    const ProfileItems items = ProfileItems::Load();
    Canvas::Settings settings;
    settings.sortOrder = 10;
    Ui::Node canvas = Ui::Canvas("ProfileCanvas", settings);
    // Switched off before anything is added, so the screen stays hidden until the menu activates
    // this root.
    canvas.Object().SetActive(false);
    // A full-screen shade takes the presses meant for the menu below.
    canvas.Add(Ui::Box("ProfileShade").Stretch().Background(Color(0.0f, 0.0f, 0.01f, 0.6f)));
    Ui::Node panel = Ui::Panel(canvas, "ProfilePanel").Background(Ui::Hex(0x0e1e3d));
    // As wide as the screen and as tall as the phone's layout needs, centred below the banner: on taller
    // screens the menu's shade shows above and below rather than an empty panel.
    Engine::RectTransform& rect = panel.Rect();
    // The anchors span the full width at mid-height, so the width in the size delta is relative:
    // -32 leaves 16 points free on each side, while the height is absolute.
    rect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({-32.0f, kPanelHeight});
    // Shifts the panel by half the difference of the two gaps. With a banner room of 50 on a
    // screen 390 high, the panel of 326 would leave 32 above and below; moving it down 22 makes
    // that 54 above and 10 below.
    rect.SetAnchoredPosition({0.0f, (10.0f - (Pieces::kBannerRoom + 4.0f)) * 0.5f});
    auto& manager = panel.Object().AddComponent<AvatarManager>();
    manager.rewardCash = items.rewardCash;
    Ref<AvatarManager> ref(&manager);
    Ref<GameObject> root(&canvas.Object());
    // Shared by the close button and the navigator's cancel. It only hides the canvas, so the
    // widgets and their wiring stay for the next opening.
    const auto close = [root] {
        if (root) root->SetActive(false);
    };

    Ui::Node top = Ui::Row(10).Name("ProfileTabs").Anchor(Align::TopLeft, {16, -12}).Fit(true, true);
    top.Add(Ui::Button("AVATARS",
                       [ref] {
                           if (ref) ref->AvatarSelection();
                       })
                .Name("AvatarSelection")
                .Size(130, 44));
    top.Add(Ui::Button("BALLS",
                       [ref] {
                           if (ref) ref->FootballSelection();
                       })
                .Name("FootballSelection")
                .Size(130, 44));
    panel.Add(top);
    panel.Add(Ui::Button("CLOSE", close).Name("CloseProfile").Anchor(Align::TopRight, {-16, -12}).Size(110, 44));

    ProfileScreen screen{canvas, {}, {}};
    // The rows are placed by hand and fill the 244 points: icon 0 to 76, name 84 to 128, cash 134
    // to 160, ad button 166 to 210, toast 210 to 244. A taller row means moving all those below
    // it.
    Ui::Node left = Ui::Box("ProfileCard").Anchor(Align::TopLeft, {16, -66}).Size(230, 244);
    Ui::Node icon = Ui::Image(nullptr, Ui::Hex(kNavyLight)).Name("ProfileIcon").Anchor(Align::Top, {0, 0}).Size(76, 76);
    icon.Get<Engine::Image>().SetPreserveAspect(true);
    left.Add(icon);
    // The callback ignores the text it is given, since the manager has its own reference to this
    // field, assigned further down.
    Ui::Node field = Ui::TextField("Your Name",
                                   [ref](const std::string&) {
                                       if (ref) ref->SavePlayerName();
                                   })
                         .Name("PlayerNameInput")
                         .Anchor(Align::Top, {0, -84})
                         .Size(230, 44);
    // No length limit: a limit would cut a longer stored name on its way back into the field, and the next
    // save would keep the cut. A long name shrinks, and the field clips what still does not fit.
    if (Engine::Text* value = field.Get<Engine::TextField>().text.Get()) value->SetOverflow(Text::Overflow::Shrink);
    left.Add(field);
    Ui::Node cashRow = Ui::Box("CashRow").Anchor(Align::Top, {0, -134}).Size(230, 26);
    cashRow.Add(Pieces::Picture("textures/icons/coin", Ui::Hex(kAccent))
                    .Name("ProfileCoin")
                    .Anchor(Align::Left, {0, 0})
                    .Size(22, 22));
    Ui::Node cash = Ui::Text("0")
                        .Name("ProfileCash")
                        .Bold()
                        .Size(20)
                        .TextColor(Ui::Hex(kAccent))
                        .Anchor(Align::Left, {30, 0})
                        .Size(200, 26);
    cashRow.Add(cash);
    left.Add(cashRow);
    // The amount is written into the label once, from the same value given to the manager above.
    // Changing the manager's reward later would leave this label behind.
    left.Add(Ui::Button("WATCH AD  +" + std::to_string(items.rewardCash),
                        [ref] {
                            if (ref) ref->WatchAdForCash();
                        })
                 .Name("WatchAdForCash")
                 .Anchor(Align::Top, {0, -166})
                 .Size(230, 44));
    Ui::Node message = Ui::Text("")
                           .Name("ProfileMessage")
                           .Size(14)
                           .Align(Align::Center)
                           .TextColor(Ui::Hex(0xc8d2e6))
                           .Anchor(Align::Top, {0, -216})
                           .Size(230, 22)
                           .Overflow(Text::Overflow::Shrink);
    left.Add(message);
    panel.Add(left);

    // The left inset of 262 clears the card, which ends at 16 + 230 = 246, by 16 points. The top
    // inset of 56 is where the tab buttons end, 12 + 44.
    Ui::Node area = Ui::Box("ProfileGrids").Anchor(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f)).Stretch({262, 8, 8, 56});
    AddAvatarGrid(area, manager, items);
    AddBallGrid(area, manager, items);
    panel.Add(area);

    // The manager can do little until these references are set; this is done while the canvas is
    // still inactive, before any button can be pressed.
    manager.profileIcon = &icon.Get<Engine::Image>();
    manager.playerNameInput = &field.Get<Engine::TextField>();
    manager.messageText = &message.Get<Engine::Text>();
    manager.cashText = &cash.Get<Engine::Text>();
    // Over the message line, inside the panel: below it the toast would cover the grids on wide screens.
    // Opaque, so the message line under it does not show through round its text.
    Ui::Node toast = Ui::Panel(left, "ProfileToast")
                         .Anchor(Align::Top, {0, -210})
                         .Size(230, 34)
                         .Background(Ui::Hex(0x0e1e3d))
                         .Active(false);
    toast.Add(Ui::Text("")
                  .Name("ProfileToastText")
                  .Bold()
                  .Size(17)
                  .TextColor(Ui::Hex(kAccent))
                  .Align(Align::Center)
                  .Stretch());
    // This timer is what hides the notice again, so code that shows the toast only has to activate
    // it.
    toast.Object().AddComponent<DisablePanelTimer>();
    manager.toast = &toast.Object();
    manager.toastText = &toast.Get<Engine::Text>();
    // The same text is known to both the avatar manager and, through this list, the menu handler,
    // so either can write the cash into it.
    screen.cashTexts.push_back(&cash.Get<Engine::Text>());
    std::vector<std::pair<int, std::shared_ptr<Texture>>> pictures;
    for (const AvatarManager::Avatar& avatar : manager.avatars) pictures.emplace_back(avatar.id, avatar.avatarIcon);
    // The lookup captures its own copy of the id and picture pairs. It therefore works without the
    // manager and keeps the textures alive as long as the function exists.
    screen.avatarPicture = [pictures](int id) -> std::shared_ptr<Texture> {
        for (const auto& [known, picture] : pictures) {
            if (known == id) return picture;
        }
        // Null also comes back for a known id whose picture did not load, so the caller cannot
        // tell the two cases apart.
        return nullptr;
    };

    auto& navigator = canvas.Object().AddComponent<MenuNavigator>();
    navigator.onCancel = close;
    return screen;
}

}  // namespace Morwick::Shell
