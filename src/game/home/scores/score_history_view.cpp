/*
 * Builds the node tree of the score popup and hands its parts to the components that drive them.
 * AddScoreHistoryPopup lays out the tabs, the chart, the buttons and two hidden panels, and joins
 * the chart to a ScoreHistoryHandler on the popup's own node. The labels for scores and dates are
 * filled later, when a chart or a panel is shown. Several of the layout constants depend on one
 * another.
 */
#include "game/home/scores/score_history_view.h"

#include <string>
#include <string_view>
#include <utility>

#include "game/home/scores/score_chart_data_view_handler.h"
#include "game/home/scores/score_panels.h"
#include "game/progress/score_history_handler.h"
#include "game/ui/popups/popup_view.h"

namespace sous {
namespace {

constexpr Box kScoreTabs = At(anchor::kTop, {0, -60}, {896, 116});
// Two tabs and the gap fill the row exactly: 442 + 12 + 442 = 896. The date row adds up in the
// same way, 270 + 12 + 270 = 552.
constexpr Box kScoreTab = Sized({442, 116});
constexpr Box kDateTabs = At(anchor::kBottomLeft, {276, 66}, {552, 116});
constexpr Box kDateTab = Sized({270, 116});
constexpr float kTabGap = 12;
constexpr Box kShareButton = At(anchor::kBottomRight, {-152, 64}, {304, 124});

// Leaves room for the tab rows, which reach 118 in from the top edge and 124 in from the bottom
// one.
constexpr Insets kChart{0, 134, 0, 144};
constexpr Box kCaptionPlate = At(anchor::kTop, {0, -84}, {340, 112});
constexpr Insets kCaptionFace{24, 0, 24, 10};
constexpr float kCaptionGap = 16;
constexpr Box kCaptionIcon = Sized({64, 64});
constexpr float kCaptionSize = 56;

/// Brings the tallest bar to the height of the plot.
constexpr float kBarScale = 2.7f;
// The height is 270 * 2.7 = 729, so a full bar ends exactly at the top of the plot.
constexpr Vec2 kPlotSize{840, ChartColumnItem::MaxColumnHeight* kBarScale};
// The box is placed by its middle, so adding half the height puts the plot's floor 104 above the
// bottom of the well. The date labels hang in that strip, from 18 to 82 below the floor.
constexpr Box kPlot = At(anchor::kBottom, {0, 104 + kPlotSize.y / 2}, kPlotSize);
constexpr int kGridLines = 4;
constexpr Vec2 kGridLineSize{kPlotSize.x, 4};
constexpr Color kGridColor = Color::Hex(0xdfc08c);
constexpr Box kAxis = At(anchor::kBottom, {}, {kPlotSize.x, 8});
constexpr float kBarWidth = 96;
// Divided by the scale because the column multiplies it again, which leaves the label's middle 28
// above the top of the bar.
constexpr Box kScoreLabel = At(anchor::kTop, {0, 28 / kBarScale}, {118, 48});
constexpr float kScoreSize = 40;
constexpr Vec2 kDateOffset{0, -50};
constexpr Vec2 kDateSize{96, 64};
constexpr Insets kDateFace{0, 0, 0, 4};

constexpr Box kOfferPanel = Sized({880, 720});
constexpr Box kOfferPicture = At(anchor::kTop, {0, -184}, {160, 160});
constexpr Box kOfferText = At(anchor::kTop, {0, -374}, {720, 200});
constexpr Box kOfferButtons = At(anchor::kBottom, {0, 150}, {760, 140});
constexpr Box kOfferButton = Sized({368, 128});
constexpr float kOfferButtonGap = 20;

constexpr Box kSharePanel = Sized({880, 1080});
constexpr Box kShareLogo = At(anchor::kTop, {0, -256}, {508, 300});
constexpr Box kShareRows = At(anchor::kTop, {0, -610}, {740, 360});
// Two rows and their gap take 352 of the 360 in kShareRows.
constexpr Box kShareRow = Sized({740, 168});
constexpr float kShareRowGap = 16;
constexpr Box kShareRowIcon = At(anchor::kLeft, {88, 4}, {108, 108});
// Starts past the icon, whose right edge is at 88 + 54 = 142.
constexpr Insets kShareRowCaption{164, 0, 270, 8};
// Begins at 470, just where the caption ends: 740 - 270.
constexpr Insets kShareRowScore{470, 0, 40, 8};
constexpr float kShareScoreSize = 80;
constexpr Box kShareConfirm = At(anchor::kBottom, {0, 166}, {440, 140});

/// `foot` is the middle of the bar's bottom edge.
ChartColumnItem& AddBarColumn(Node& plot, Vec2 foot, bool current) {
  // The width is divided by the scale that the node gets next, so the column comes out 96 wide.
  // Its height is 0, as it is just a base line for the bar to stand on.
  Node& column =
      AddGroup(plot, "Column", At(anchor::kBottomLeft, foot, {kBarWidth / kBarScale, 0}));
  auto& item = column.SetLocalScale(kBarScale).Add<ChartColumnItem>();
  // The bar's outline and its label keep their usual sizes.
  Image& bar = AddImage(column, current ? "ui/column_gold" : "ui/column", {});
  bar.patternScale = 1 / kBarScale;
  // Anchoring to both bottom corners ties the bar's width to the column, and the bottom pivot
  // makes it grow upwards when ChartColumnItem sets its height.
  item.ImageChartRect =
      bar.GetNode().SetAnchors(anchor::kBottomLeft, anchor::kBottomRight).SetPivot(anchor::kBottom);
  // A child of the bar, so the score rides on its top edge as the height changes.
  item.ScoreText = AddLabel(bar.GetNode(), theme::kHeading.Sized(kScoreSize), "", kScoreLabel);
  item.ScoreText->GetNode().SetLocalScale(1 / kBarScale);
  return item;
}

// Placed on the plot and not in the column, so the column's scale does not touch it. The current
// period stands out by its tag and by text that keeps the heading's own colour.
Text& AddDateLabel(Node& plot, Vec2 foot, bool current) {
  const Box place = At(anchor::kBottomLeft, foot + kDateOffset, kDateSize);
  Node& ground = AddImage(plot, current ? "ui/tag" : "", place).GetNode();
  const TextStyle style = theme::kHeading.Sized(kScoreSize);
  return AddLabel(ground, current ? style : style.Colored(theme::kSoftInk), "", Fill(kDateFace));
}

ScoreChartDataViewHandler& AddChart(Node& body) {
  Node& well = AddImage(body, "ui/well", Fill(kChart)).GetNode();
  auto& chart = well.Add<ScoreChartDataViewHandler>();

  Node& plate = AddImage(well, "ui/plate", kCaptionPlate).GetNode();
  Node& caption = AddRow(plate, Fill(kCaptionFace), kCaptionGap);
  AddImage(caption, "icons/calendar", kCaptionIcon);
  chart.CurrentDateText = AddFittedLabel(caption, theme::kHeading.Sized(kCaptionSize), "");

  Node& plot = AddGroup(well, "Plot", kPlot);
  for (int line = 1; line <= kGridLines; ++line) {
    // Lines stand at 182.25, 364.5, 546.75 and 729, which mark quarters of the all-time best,
    // since a bar of that score fills the plot.
    const float height = kPlotSize.y * static_cast<float>(line) / kGridLines;
    AddSolid(plot, kGridColor, At(anchor::kBottom, {0, height}, kGridLineSize));
  }
  constexpr float kPitch = kPlotSize.x / ScoreChartData::kColumns;
  for (int column = 0; column < ScoreChartData::kColumns; ++column) {
    // The pitch is 840 / 7 = 120, so the feet fall at 60, 180 and so on up to 780, with 24 between
    // bars of 96.
    const Vec2 foot{kPitch * static_cast<float>(column) + kPitch / 2, 0};
    const bool current = column == ScoreChartData::kCurrentColumn;
    // The index must follow the order of ListScoreData, because the chart draws item and column by
    // the same number.
    chart.ChartColumn[column] = AddBarColumn(plot, foot, current);
    chart.ChartDateText[column] = AddDateLabel(plot, foot, current);
  }
  AddSolid(plot, theme::kInk, kAxis);
  return chart;
}

/// Hidden, on a node that covers the window.
template <class Panel>
Panel& AddScorePanel(Node& content, std::string title, const Box& box) {
  // The group holds both the backdrop and the box, so switching it shows or hides the two
  // together. Popup is the box alone, which lets the tweens scale it without the backdrop.
  Node& object = AddGroup(content, "Panel").SetActive(false);
  AddBackdrop(object);
  auto& panel = object.Add<Panel>();
  panel.Popup = AddPanel(object, std::move(title), box);
  panel.CloseButton = AddCloseButton(*panel.Popup, "CloseButton");
  return panel;
}

ScoreHistoryPopup::ScoreAvarageConfirmPopup& AddAverageOffer(Node& content) {
  auto& offer =
      AddScorePanel<ScoreHistoryPopup::ScoreAvarageConfirmPopup>(content, "Averages", kOfferPanel);
  offer.AvarageConfirmPopup = offer.GetNode();
  AddImage(*offer.Popup, "icons/medal", kOfferPicture);
  AddLabel(*offer.Popup, theme::kBody,
           "Watch a video to see your average scores. With Premium from the shop, they are always "
           "open.",
           kOfferText);
  Node& buttons = AddRow(*offer.Popup, kOfferButtons, kOfferButtonGap);
  offer.PremiumButton = AddTextButton(buttons, "PremiumButton", ButtonColor::Yellow, "Premium",
                                      kOfferButton, "icons/crown");
  offer.AdButton =
      AddTextButton(buttons, "AdButton", ButtonColor::Green, "Watch", kOfferButton, "icons/ad");
  return offer;
}

/// Returns the label of the score.
Text& AddShareRow(Node& rows, std::string_view card, std::string_view icon, std::string caption) {
  Node& row = AddImage(rows, card, kShareRow).GetNode();
  AddImage(row, icon, kShareRowIcon);
  AddLabel(row, theme::kHeading.Aligned(TextAlign::Left), std::move(caption),
           Fill(kShareRowCaption));
  return AddLabel(row, theme::kHeading.Sized(kShareScoreSize).Aligned(TextAlign::Right), "",
                  Fill(kShareRowScore));
}

ScoreHistoryPopup::ShareScorePopup& AddShareCard(Node& content) {
  auto& share = AddScorePanel<ScoreHistoryPopup::ShareScorePopup>(content, "My best", kSharePanel);
  share.SharePopup = share.GetNode();
  AddImage(*share.Popup, "brand/logo", kShareLogo);
  Node& rows = AddStack(*share.Popup, kShareRows, kShareRowGap);
  share.TodayBestScoreText = AddShareRow(rows, "ui/card", "icons/calendar", "Today");
  share.AllBestScoreText = AddShareRow(rows, "ui/card_gold", "icons/scores", "All time");
  share.ShareButton = AddTextButton(*share.Popup, "ShareButton", ButtonColor::Blue, "Share",
                                    kShareConfirm, "icons/share");
  return share;
}

}  // namespace

void AddScoreHistoryPopup(PopupHandler& popups) {
  auto& popup = AddPopup<ScoreHistoryPopup>(popups, PopupType::ScoreRankPopup, PopupLook::Screen);
  Node& panel = AddPanel(ContentOf(popup), "Scores", kScreenPanel);
  Node& body = AddGroup(panel, "Body", Fill(kPanelBody));

  Node& scoreTabs = AddRow(body, kScoreTabs, kTabGap);
  const Tab best = AddTab(scoreTabs, "ScoreTabButton1", "Best", kScoreTab);
  const Tab average = AddTab(scoreTabs, "ScoreTabButton2", "Average", kScoreTab);
  popup.ScoreTabButton1 = best.button;
  popup.ScoreTabButton2 = average.button;
  // The order must agree with kBestTab and kAverageTab, which index this array.
  popup.ScoreTabOn = {best.on, average.on};

  popup.GetNode().Add<ScoreHistoryHandler>().scoreChartDataViewHandler = AddChart(body);

  Node& dateTabs = AddRow(body, kDateTabs, kTabGap);
  const Tab days = AddTab(dateTabs, "DateTabButton1", "Days", kDateTab);
  const Tab months = AddTab(dateTabs, "DateTabButton2", "Months", kDateTab);
  popup.DateTabButton1 = days.button;
  popup.DateTabButton2 = months.button;
  // Nothing selects a date tab when the popup opens, so the look of Days is switched on here. The
  // score tabs need no such start, as HandleBeforeShow selects Best.
  popup.DateTabOn = {days.on.SetActive(true), months.on};

  popup.ShareButton =
      AddTextButton(body, "ShareButton", ButtonColor::Blue, "Share", kShareButton, "icons/share");
  popup.CloseButton = AddCloseButton(panel, "CloseButton");
  // Both panels are siblings of the main panel, added after it so that they lie over the charts.
  popup.scoreAvarageConfirmPopup = AddAverageOffer(ContentOf(popup));
  popup.shareScorePopup = AddShareCard(ContentOf(popup));
}

}  // namespace sous
