/*
 * Registers the templates that customers are spawned from and builds the queue's factory, slots
 * and controller. BuildShell pairs a CustomerNPC, whose tweens move the shell, with a Gait, which
 * watches that movement and animates the body inside. Customers therefore bob, sway and fade
 * without the queue code taking part.
 */
#include "game/play/customers/customers_view.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/game_time.h"
#include "engine/core/json_asset.h"
#include "engine/ui/canvas.h"
#include "game/play/customers/order_board_view.h"
#include "game/ui/kit/pop_in.h"
#include "game/ui/kit/scenery.h"

namespace sous {
namespace {

// In column pixels. Customers come and go at the right, beyond the edge of a phone's screen.
constexpr float kCounterEdge = 516;
constexpr float kOutside = 1270;
constexpr float kFadeWidth = 110;
// OrderSuccess and OrderFail have no slot, because a customer stays put in them.
constexpr std::array<std::pair<CustomerState, float>, 4> kSlots{{
    {CustomerState::Idle, kOutside},
    {CustomerState::MoveIn, 1002},
    {CustomerState::OrderDish, 850},
    {CustomerState::MoveOut, kOutside},
}};

constexpr float kStepsPerSecond = 4.5f;
constexpr float kStepHeight = 12;
constexpr float kSwayDegrees = 2.5f;
/// Seconds to fall into step, and to come to rest.
constexpr float kGaitBlendTime = 0.12f;

constexpr Vec2 kEmotionTailTip{0, 240};

/// Bobs and sways a customer who is moving, and fades one who is far out: a wide window shows the
/// whole way.
class Gait : public Component {
 public:
  Ref<Node> body;
  Ref<CanvasGroup> fade;

 private:
  void OnEnable() override {
    // Keeps the jump from an earlier place from counting as a step. The update below then sets
    // pose and alpha before the customer moves.
    lastX = GetNode().LocalPosition().x;
    stride = 0;
    OnLateUpdate();
  }

  void OnLateUpdate() override {
    const float x = GetNode().LocalPosition().x;
    const float change = Time().delta / kGaitBlendTime;
    // Rises while x changes and falls while it does not. At 0.03 s a frame the change is 0.25, so
    // full stride takes four frames.
    stride = glm::clamp(stride + (std::exchange(lastX, x) != x ? change : -change), 0.0f, 1.0f);
    steps = stride > 0 ? steps + kStepsPerSecond * Time().delta : 0;

    // A step is half a sine wave: the body rises 12 at both 0.5 and 1.5 steps, but leans 2.5
    // degrees one way and then the other.
    const float swing = stride * std::sin(steps * std::numbers::pi_v<float>);
    body->SetLocalPosition({0, kStepHeight * std::abs(swing)}).SetRotation(kSwayDegrees * swing);
    const float wayLeft = FromColumnCorner({kOutside, 0}).x - x;
    // Alpha is zero at kOutside or beyond, half at 55 before it, and full from 110 on.
    fade->SetAlpha(glm::smoothstep(0.0f, kFadeWidth, wayLeft));
  }

  float lastX = 0;
  /// From 0, standing, to 1, walking.
  float stride = 0;
  float steps = 0;
};

Image& AddEmotion(Node& shell, std::string_view picture) {
  Image& emotion = AddImage(shell, picture, anchor::kCenter, kEmotionTailTip);
  PopInWhenShown(emotion.GetNode().SetPivot(anchor::kBottom).SetActive(false));
  return emotion;
}

void BuildShell(Node& shell) {
  auto& customer = shell.Add<CustomerNPC>();
  customer.RootPlayer = shell.AddChild("RootPlayer");
  customer.EmotionStates = {AddEmotion(shell, "customers/happy"),
                            AddEmotion(shell, "customers/unhappy")};

  auto& gait = shell.Add<Gait>();
  // The body moves inside the shell, so the swing does not disturb the position that the tween
  // sets and Gait measures.
  gait.body = customer.RootPlayer;
  gait.fade = shell.Add<CanvasGroup>();
}

}  // namespace

void RegisterCustomerTemplates() {
  RegisterTemplate({"CustomerNPC", BuildShell});
  for (const Skeleton::Skin& skin : Skeleton::Load("customer")->skins) {
    // The name is captured by copy, since the builder can run after this loop is over.
    RegisterTemplate(
        {skin.name, [name = skin.name](Node& node) { node.Add<CustomerModel>(name); }});
  }
}

CustomerController& BuildCustomers(Node& behindCounter, Node& hud) {
  Node& node = AddGroup(behindCounter, "CustomerController");
  node.Add<CustomerFactory>(LoadJsonAsset<CustomerSetting>("settings/customers.json"));

  auto& controller = node.Add<CustomerController>();
  for (const auto& [state, x] : kSlots) {
    const Box place = At(FromColumnCorner({x, kCounterEdge}), {});
    controller.customerOrderSlots.push_back({AddGroup(node, EnumName(state), place), state});
  }
  controller.CustomerContainer = AddGroup(node, "CustomerContainer");
  controller.orderDishHandler = BuildOrderBoard(hud);
  return controller;
}

}  // namespace sous
