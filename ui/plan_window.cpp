// The plan window: its inputs, the timeline, the ways and sentences, the saves and Escape.
#include "ui/plan_window.h"

#include "core/number_format.h"
#include "files/comparison_data.h"
#include "files/settings_file.h"
#include "output/output_file.h"
#include "output/plan_month_table.h"
#include "output/plan_text.h"
#include "platform/qt/qt_text.h"
#include "platform/system/atomic_file_write.h"
#include "platform/system/profile_file.h"
#include "resources/app_texts.h"
#include "ui/accessible_texts.h"
#include "ui/cost_chart_painter.h"
#include "ui/file_write_confirmation.h"
#include "ui/plan_form.h"
#include "ui/plan_picture.h"
#include "ui/plan_picture_painter.h"

#include <QAccessibleWidget>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStyleOptionFocusRect>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace tarvola {
namespace {

namespace texts = accessible_texts;

// An 880 px wide picture becomes 1760 px in the PNG.
constexpr int kPngScale = 2;  // the PNG at twice the picture's size, sharp on dense screens

const QString kCsvFileFilter = QStringLiteral("CSVファイル (*.CSV)|*.CSV");

// Sets the accessible name and description that screen readers use.
void Describe(QWidget* control, const texts::Description& words) {
  control->setAccessibleName(FromUtf8(words.name));
  control->setAccessibleDescription(FromUtf8(words.description));
}

// Gives the input's position in kPlanInputNames, which also indexes textInputs_. Callers pass
// names from that list.
std::size_t InputIndex(std::string_view input) {
  return static_cast<std::size_t>(std::find(kPlanInputNames.begin(), kPlanInputNames.end(), input) -
                                  kPlanInputNames.begin());
}

// The inputs as one input's text reads them (the others at their defaults), to show in controls
// that are no text: check boxes, spins, the points' presets.
PlanInputs Read(std::string_view input, const std::string& text, bool& readable) {
  // SetPlanInput's result is taken as a failure when it is set, so readable is true only when the
  // text was accepted. With an unreadable text the callers leave their control as it was.
  PlanInputs inputs;
  readable = !SetPlanInput(input, text, inputs);
  return inputs;
}

struct PointsPreset {
  const char* caption;  // UTF-8
  std::optional<RidePoints> points;
};

// The presets of the points' box; the last item, "そのほか", stands for any other condition.
const PointsPreset kPointsPresets[] = {
    {"なし", std::nullopt},
    {"月10回目に1回分、11回目から10%", RidePoints{10, 100, 10}},
    {"11回目から15%", RidePoints{10, 0, 15}},
};
// This is 3: the index of "そのほか", which is added after the presets.
constexpr int kOtherPoints = static_cast<int>(std::size(kPointsPresets));

// The preset is written the way the form writes points, so ShowForm can read the form's text back
// and find the preset again. nullopt gives the text for no points.
std::string PointsText(const std::optional<RidePoints>& points) {
  PlanInputs inputs;
  inputs.points = points;
  return PlanInputText("points", inputs);
}

std::string Yen(std::int64_t yen) {
  return FormatByPattern("#,##0円", static_cast<double>(yen));
}

// "1か月定期券を続けて", "ICカードだけ": each way alone as the table names it.
QString WayAloneName(const WayOfPaying& way) {
  return FromUtf8(PlanWayName(way)) +
         (way.kind == PaymentKind::Pass ? QStringLiteral("を続けて") : QStringLiteral("だけ"));
}

// Uses the first break-even entry for this pass. A day count gives "月 N日から", an empty one gives
// "得にならない", and a way without any entry gets an empty cell.
QString BreakEvenText(const CommutePlanResult& plan, const WayOfPaying& way) {
  for (const PassBreakEven& entry : plan.breakEven) {
    if (entry.pass != way) continue;
    return entry.daysPerMonth ? QStringLiteral("月 %1日から").arg(*entry.daysPerMonth)
                              : QStringLiteral("得にならない");
  }
  return {};
}

// The picture is read as an image with its name and description. (The window's other own
// widget classes have theirs in accessible_interfaces.cpp.)
QAccessibleInterface* PictureInterface(const QString&, QObject* object) {
  // Gives an interface only for PlanPictureView; returning nullptr lets Qt use its other factories
  // for every other object.
  if (auto* view = qobject_cast<PlanPictureView*>(object)) {
    return new QAccessibleWidget(view, QAccessible::Graphic);
  }
  return nullptr;
}

// Encodes the PNG in memory so it can be written as bytes through WriteFileAtomically, like the
// SVG.
std::string PngBytes(const PlanPictureGeometry& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  PlanPictureImage(picture, kPngScale).save(&buffer, "PNG");
  return bytes.toStdString();
}

}  // namespace

PlanPictureView::PlanPictureView(QWidget* parent)
    : QWidget(parent), picture_(std::make_unique<PlanPictureGeometry>()) {
  // The factory is installed once per process, however many views are built.
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(&PictureInterface); });
  setObjectName(QStringLiteral("PlanPictureView"));
  setAccessibleName(FromUtf8(texts::PlanPicture));
  setFocusPolicy(Qt::StrongFocus);
  // The minimum is half the picture's width (440) and 120 px high.
  setMinimumSize(static_cast<int>(kPlanPictureWidth / 2), 120);
  // As high as the picture at the width it gets, so that the room left goes to the sentences.
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // With height-for-width, the layout gives the view only as much height as the picture needs at
  // its width.
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

PlanPictureView::~PlanPictureView() = default;

// updateGeometry is called because heightForWidth depends on the new picture's height.
void PlanPictureView::SetPicture(PlanPictureGeometry picture) {
  *picture_ = std::move(picture);
  updateGeometry();
  update();
}

QSize PlanPictureView::sizeHint() const {
  return {static_cast<int>(kPlanPictureWidth), heightForWidth(static_cast<int>(kPlanPictureWidth))};
}

bool PlanPictureView::hasHeightForWidth() const {
  return true;
}

// Keeps the picture's aspect ratio, rounded up and never below the minimum height. Width 880 with
// a 204-high picture gives 204; width 440 gives 102, raised to 120. An empty picture (height 0,
// after a refusal) gives the minimum.
int PlanPictureView::heightForWidth(int width) const {
  if (picture_->height <= 0) return minimumHeight();
  return std::max(minimumHeight(),
                  static_cast<int>(std::ceil(width * picture_->height / picture_->width)));
}

void PlanPictureView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const ChartColours colours = PaletteColours(palette());
  // After a refusal the picture is empty, so only the background is painted.
  if (picture_->height > 0) {
    PaintPlanPicture(painter, QRectF(rect()), *picture_, colours);
  } else {
    painter.fillRect(rect(), colours.background);
  }
  // The view takes keyboard focus, so when it has it a style focus frame is drawn over the
  // picture.
  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = colours.background;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

// The order matters. Widgets must exist before ConnectSignals, and the kept values are taken
// before the first ShowForm and Recompute, so the window opens with the saved choices. The spin
// boxes' valueChanged fires during ShowForm, but ForwardText drops it while mirroring_ is set.
PlanWindow::PlanWindow(Services services, LastFolder& lastFolder, const std::string& settingsPath,
                       QWidget* parent)
    : QWidget(parent, Qt::Window),
      services_(services),
      lastFolder_(lastFolder),
      form_(std::make_unique<PlanForm>()) {
  static_assert(kInputCount == kPlanInputNames.size());
  setObjectName(QStringLiteral("PlanWindow"));
  setWindowTitle(QStringLiteral("通勤プラン - ") + FromUtf8(AppCaption));
  setAccessibleName(QStringLiteral("通勤プラン"));

  auto* inputs = new QVBoxLayout;
  inputs->addWidget(BuildPeriodGroup());
  inputs->addWidget(BuildFaresGroup());
  inputs->addWidget(BuildCouponGroup());
  inputs->addWidget(BuildPassGroup());
  inputs->addStretch();
  auto* columns = new QHBoxLayout;
  columns->addLayout(inputs);
  columns->addWidget(BuildResults(), 1);

  saveCsv_ = new QPushButton(QStringLiteral("月ごとの表をCSVで保存(&M)..."), this);
  saveCsv_->setObjectName(QStringLiteral("SaveCsvButton"));
  saveSvg_ = new QPushButton(QStringLiteral("図をSVGで保存(&S)..."), this);
  saveSvg_->setObjectName(QStringLiteral("SaveSvgButton"));
  savePng_ = new QPushButton(QStringLiteral("図をPNGで保存(&P)..."), this);
  savePng_->setObjectName(QStringLiteral("SavePngButton"));
  close_ = new QPushButton(QStringLiteral("閉じる(&C)"), this);
  close_->setObjectName(QStringLiteral("CloseButton"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(saveCsv_);
  buttons->addWidget(saveSvg_);
  buttons->addWidget(savePng_);
  buttons->addStretch();
  buttons->addWidget(close_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(buttons);
  resize(1180, 760);

  ConnectSignals();
  // The settings file's kept plan values become the user's texts.
  form_->TakeKeptValues(ReadPlanSettings(ReadProfileFile(settingsPath)));
  ShowForm();
  Recompute();
}

PlanWindow::~PlanWindow() = default;

// ---------------------------------------------------------------------------------------------
// Building the window

QLineEdit* PlanWindow::AddTextInput(QFormLayout* form, std::string_view input,
                                    const QString& caption, const QString& unit) {
  // The edit is registered under its input's index. Inputs shown by other controls get no edit,
  // and ConnectSignals and ShowForm skip their null entries.
  auto* edit = new QLineEdit;
  edit->setObjectName(FromUtf8(input));
  textInputs_[InputIndex(input)] = edit;
  auto* label = new QLabel(caption);
  // The buddy lets the caption's & shortcut focus the edit.
  label->setBuddy(edit);
  if (unit.isEmpty()) {
    form->addRow(label, edit);
    return edit;
  }
  auto* row = new QHBoxLayout;
  row->addWidget(edit);
  row->addWidget(new QLabel(unit));
  form->addRow(label, row);
  return edit;
}

QWidget* PlanWindow::BuildPeriodGroup() {
  auto* group = new QGroupBox(QStringLiteral("期間と通う日"), this);
  auto* form = new QFormLayout(group);
  Describe(AddTextInput(form, "first", QStringLiteral("最初の日(&F)"), {}), texts::PlanFirst);
  Describe(AddTextInput(form, "last", QStringLiteral("最後の日(&L)"), {}), texts::PlanLast);
  textInputs_[InputIndex("first")]->setPlaceholderText(QStringLiteral("2027-04-01"));
  textInputs_[InputIndex("last")]->setPlaceholderText(QStringLiteral("2027-09-30"));

  static constexpr const char* kDayCaptions[] = {"月", "火", "水", "木", "金", "土", "日"};
  static constexpr const char* kDayNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                              "Friday", "Saturday", "Sunday"};
  auto* days = new QHBoxLayout;
  // The index is cast to Weekday in ForwardWeekdays and ShowForm, so this Monday-first order must
  // be the order those casts take.
  for (std::size_t day = 0; day < weekdays_.size(); ++day) {
    weekdays_[day] = new QCheckBox(QString::fromUtf8(kDayCaptions[day]));
    weekdays_[day]->setObjectName(QString::fromLatin1(kDayNames[day]));
    weekdays_[day]->setAccessibleName(FromUtf8(texts::PlanWeekdayNames[day]));
    weekdays_[day]->setAccessibleDescription(FromUtf8(texts::PlanWeekdays.description));
    days->addWidget(weekdays_[day]);
  }
  auto* daysLabel = new QLabel(QStringLiteral("通う曜日(&W)"));
  // The row's & shortcut focuses Monday's box.
  daysLabel->setBuddy(weekdays_[0]);
  form->addRow(daysLabel, days);

  holidaysOff_ = new QCheckBox(QStringLiteral("祝日は休み(&H)"));
  holidaysOff_->setObjectName(QStringLiteral("holidays"));
  Describe(holidaysOff_, texts::PlanHolidaysOff);
  form->addRow(QString(), holidaysOff_);

  Describe(AddTextInput(form, "off", QStringLiteral("休みの日(&O)"), {}), texts::PlanDaysOff);
  Describe(AddTextInput(form, "extra", QStringLiteral("追加で通う日(&X)"), {}),
           texts::PlanExtraDays);
  textInputs_[InputIndex("off")]->setPlaceholderText(QStringLiteral("2027-05-06, 2027-08-13"));

  ridesPerDay_ = new QSpinBox;
  ridesPerDay_->setObjectName(QStringLiteral("rides-per-day"));
  ridesPerDay_->setRange(1, kMaxRidesPerDay);
  ridesPerDay_->setSuffix(QStringLiteral(" 回"));
  Describe(ridesPerDay_, texts::PlanRidesPerDay);
  auto* ridesLabel = new QLabel(QStringLiteral("1日の乗車回数(&R)"));
  ridesLabel->setBuddy(ridesPerDay_);
  form->addRow(ridesLabel, ridesPerDay_);
  return group;
}

QWidget* PlanWindow::BuildFaresGroup() {
  auto* group = new QGroupBox(QStringLiteral("ICカードと切符"), this);
  auto* form = new QFormLayout(group);
  Describe(
      AddTextInput(form, "ic-fare", QStringLiteral("ICカードの運賃(&I)"), QStringLiteral("円")),
      texts::PlanIcFare);

  pointsPreset_ = new QComboBox;
  pointsPreset_->setObjectName(QStringLiteral("PointsPreset"));
  for (const PointsPreset& preset : kPointsPresets) {
    pointsPreset_->addItem(QString::fromUtf8(preset.caption));
  }
  // "そのほか" always comes last, at index kOtherPoints.
  pointsPreset_->addItem(QStringLiteral("そのほか"));
  Describe(pointsPreset_, texts::PlanPointsPreset);
  auto* pointsLabel = new QLabel(QStringLiteral("ポイント(&T)"));
  pointsLabel->setBuddy(pointsPreset_);
  form->addRow(pointsLabel, pointsPreset_);
  QLineEdit* points =
      AddTextInput(form, "points", QStringLiteral("ポイントの条件(&U)"), QStringLiteral("K:A:B"));
  Describe(points, texts::PlanPoints);
  // The condition's format is also shown as a tooltip.
  points->setToolTip(FromUtf8(texts::PlanPoints.description));

  Describe(
      AddTextInput(form, "ticket-fare", QStringLiteral("切符の運賃(&K)"), QStringLiteral("円")),
      texts::PlanTicketFare);
  return group;
}

QWidget* PlanWindow::BuildCouponGroup() {
  auto* group = new QGroupBox(QStringLiteral("回数券"), this);
  auto* form = new QFormLayout(group);
  Describe(
      AddTextInput(form, "tickets-per-book", QStringLiteral("1冊の枚数(&B)"), QStringLiteral("枚")),
      texts::PlanTicketsPerBook);

  faresMode_ = new QRadioButton(QStringLiteral("運賃の枚数分(&N)"));
  faresMode_->setObjectName(QStringLiteral("FaresMode"));
  Describe(faresMode_, texts::PlanFaresMode);
  amountMode_ = new QRadioButton(QStringLiteral("金額(&A)"));
  amountMode_->setObjectName(QStringLiteral("AmountMode"));
  Describe(amountMode_, texts::PlanAmountMode);
  // In one QButtonGroup the two radio buttons are exclusive.
  bookPriceModes_ = new QButtonGroup(group);
  bookPriceModes_->addButton(faresMode_);
  bookPriceModes_->addButton(amountMode_);

  // Each mode's edit follows its button: "[x] 運賃の枚数分 [10] 枚分".
  const auto priceRow = [&](QRadioButton* mode, std::string_view input, const QString& unit,
                            const texts::Description& words) {
    auto* edit = new QLineEdit;
    edit->setObjectName(FromUtf8(input));
    Describe(edit, words);
    textInputs_[InputIndex(input)] = edit;
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(new QLabel(unit));
    form->addRow(mode, row);
  };
  priceRow(faresMode_, "fares-per-book", QStringLiteral("枚分"), texts::PlanFaresPerBook);
  priceRow(amountMode_, "book-price", QStringLiteral("円"), texts::PlanBookPrice);

  bookMonths_ = new QSpinBox;
  bookMonths_->setObjectName(QStringLiteral("book-months"));
  bookMonths_->setRange(0, kMaxBookMonths);
  bookMonths_->setSuffix(QStringLiteral(" か月"));
  // Zero months shows "期限なし" in place of "0 か月".
  bookMonths_->setSpecialValueText(QStringLiteral("期限なし"));
  Describe(bookMonths_, texts::PlanBookMonths);
  auto* monthsLabel = new QLabel(QStringLiteral("有効期間(&V)"));
  monthsLabel->setBuddy(bookMonths_);
  form->addRow(monthsLabel, bookMonths_);
  return group;
}

QWidget* PlanWindow::BuildPassGroup() {
  auto* group = new QGroupBox(QStringLiteral("定期券の値段"), this);
  auto* form = new QFormLayout(group);
  Describe(AddTextInput(form, "pass-1m", QStringLiteral("1か月(&1)"), QStringLiteral("円")),
           texts::PlanPass1);
  Describe(AddTextInput(form, "pass-3m", QStringLiteral("3か月(&3)"), QStringLiteral("円")),
           texts::PlanPass3);
  Describe(AddTextInput(form, "pass-6m", QStringLiteral("6か月(&6)"), QStringLiteral("円")),
           texts::PlanPass6);
  return group;
}

QWidget* PlanWindow::BuildResults() {
  auto* results = new QWidget(this);
  results->setObjectName(QStringLiteral("PlanResults"));

  refusal_ = new QLabel(results);
  refusal_->setObjectName(QStringLiteral("PlanRefusal"));
  refusal_->setAccessibleName(FromUtf8(texts::PlanRefusal));
  refusal_->setTextFormat(Qt::PlainText);
  refusal_->setWordWrap(true);
  // The result labels take focus and selectable text, so the keyboard and screen readers can reach
  // them.
  refusal_->setFocusPolicy(Qt::StrongFocus);
  refusal_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  QFont bold = refusal_->font();
  bold.setBold(true);
  refusal_->setFont(bold);

  auto* bestCaption = new QLabel(QStringLiteral("いちばん安い買い方:"), results);
  bestTotal_ = new QLabel(results);
  bestTotal_->setObjectName(QStringLiteral("PlanBestTotal"));
  bestTotal_->setAccessibleName(FromUtf8(texts::PlanBestTotal));
  bestTotal_->setTextFormat(Qt::PlainText);
  bestTotal_->setFocusPolicy(Qt::StrongFocus);
  bestTotal_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  QFont large = bestTotal_->font();
  large.setBold(true);
  large.setPointSizeF(large.pointSizeF() * 1.5);
  bestTotal_->setFont(large);
  auto* best = new QHBoxLayout;
  best->addWidget(bestCaption);
  best->addWidget(bestTotal_);
  best->addStretch();

  view_ = new PlanPictureView(results);

  ways_ = new QTableWidget(0, 3, results);
  ways_->setObjectName(QStringLiteral("PlanWays"));
  Describe(ways_, texts::PlanWays);
  ways_->setHorizontalHeaderLabels(
      {QStringLiteral("買い方"), QStringLiteral("期間の合計"), QStringLiteral("得になる日数")});
  ways_->verticalHeader()->hide();
  ways_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ways_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // With tab navigation off, Tab moves out of the table instead of from cell to cell.
  ways_->setTabKeyNavigation(false);
  ways_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  ways_->horizontalHeader()->setStretchLastSection(true);

  sentences_ = new QLabel(results);
  sentences_->setObjectName(QStringLiteral("PlanSentences"));
  sentences_->setAccessibleName(FromUtf8(texts::PlanSentences));
  sentences_->setAccessibleDescription(FromUtf8(texts::PlanSentences));
  sentences_->setTextFormat(Qt::PlainText);
  sentences_->setWordWrap(true);
  sentences_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  sentences_->setFocusPolicy(Qt::StrongFocus);
  sentences_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  // However many purchases the plan has, the sentences scroll in their room; Up, Down, Page Up and
  // Page Down scroll them while they have the focus.
  sentencesArea_ = new QScrollArea(results);
  sentencesArea_->setObjectName(QStringLiteral("PlanSentencesArea"));
  sentencesArea_->setWidgetResizable(true);
  sentencesArea_->setFrameShape(QFrame::NoFrame);
  sentencesArea_->setFocusPolicy(Qt::NoFocus);
  sentencesArea_->setWidget(sentences_);
  // Key presses on the sentences are caught in eventFilter to scroll the area.
  sentences_->installEventFilter(this);

  auto* details = new QHBoxLayout;
  // The table and the sentences share the width 2 : 3.
  details->addWidget(ways_, 2);
  details->addWidget(sentencesArea_, 3);

  auto* layout = new QVBoxLayout(results);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(refusal_);
  layout->addLayout(best);
  layout->addWidget(view_);
  layout->addLayout(details, 1);
  return results;
}

void PlanWindow::ConnectSignals() {
  for (std::size_t index = 0; index < textInputs_.size(); ++index) {
    QLineEdit* edit = textInputs_[index];
    if (edit == nullptr) continue;
    const std::string_view input = kPlanInputNames[index];
    // textEdited fires only when the user edits, never on setText, so ShowForm's mirroring does
    // not come back here. input views a name in kPlanInputNames.
    connect(edit, &QLineEdit::textEdited, this,
            [this, input](const QString& text) { ForwardText(input, text); });
  }
  for (QCheckBox* day : weekdays_) {
    connect(day, &QCheckBox::clicked, this, &PlanWindow::ForwardWeekdays);
  }
  connect(holidaysOff_, &QCheckBox::clicked, this, [this](bool checked) {
    PlanInputs inputs;
    inputs.holidaysOff = checked;
    ForwardText("holidays", FromUtf8(PlanInputText("holidays", inputs)));
  });
  // valueChanged also fires on ShowForm's setValue; ForwardText drops those calls while mirroring_
  // is set.
  connect(ridesPerDay_, &QSpinBox::valueChanged, this,
          [this](int value) { ForwardText("rides-per-day", QString::number(value)); });
  connect(bookMonths_, &QSpinBox::valueChanged, this,
          [this](int value) { ForwardText("book-months", QString::number(value)); });
  // activated fires only on the user's choice, not on ShowForm's setCurrentIndex.
  connect(pointsPreset_, &QComboBox::activated, this, &PlanWindow::ForwardPointsPreset);
  connect(faresMode_, &QRadioButton::clicked, this, [this] { ForwardBookPriceMode(false); });
  connect(amountMode_, &QRadioButton::clicked, this, [this] { ForwardBookPriceMode(true); });

  connect(saveCsv_, &QPushButton::clicked, this, &PlanWindow::SaveCsv);
  connect(saveSvg_, &QPushButton::clicked, this, &PlanWindow::SaveSvg);
  connect(savePng_, &QPushButton::clicked, this, &PlanWindow::SavePng);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  // Escape closes the window like the Close button.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
}

// ---------------------------------------------------------------------------------------------
// From the user to the form, and back

void PlanWindow::ForwardText(std::string_view input, const QString& text) {
  // Mirroring the form into the controls must not make their values the user's.
  if (mirroring_) return;
  form_->SetUserText(input, ToUtf8(text));
  // ShowForm runs again because one text can change others, such as the book-price pair.
  ShowForm();
  Recompute();
}

void PlanWindow::ForwardWeekdays() {
  PlanInputs inputs;
  // Starts from no days and sets a bit for each ticked box.
  inputs.weekdays = 0;
  for (std::size_t day = 0; day < weekdays_.size(); ++day) {
    if (weekdays_[day]->isChecked()) {
      inputs.weekdays |= WeekdayBit(static_cast<Weekday>(day));
    }
  }
  // No day at all has no text of its own; the rules refuse the empty list.
  ForwardText("weekdays",
              inputs.weekdays == 0 ? QString() : FromUtf8(PlanInputText("weekdays", inputs)));
}

void PlanWindow::ForwardPointsPreset(int index) {
  // "そのほか" sets nothing itself. It moves the focus to the condition's edit, where the user types
  // the condition, and the form keeps its current text.
  if (index == kOtherPoints) {
    textInputs_[InputIndex("points")]->setFocus(Qt::OtherFocusReason);
    return;
  }
  ForwardText("points",
              FromUtf8(PointsText(kPointsPresets[static_cast<std::size_t>(index)].points)));
}

// The chosen mode's edit text goes to the form and the other price is emptied, so the form holds
// at most one of the two prices.
void PlanWindow::ForwardBookPriceMode(bool inAmount) {
  if (mirroring_) return;
  // The mode is set first so that ShowBookPrice keeps it when both texts are empty. Switching to
  // amount with an empty amount edit leaves both empty, and the amount mode stays chosen.
  bookPriceInAmount_ = inAmount;
  QLineEdit* fares = textInputs_[InputIndex("fares-per-book")];
  QLineEdit* amount = textInputs_[InputIndex("book-price")];
  form_->SetUserText("fares-per-book", inAmount ? std::string() : ToUtf8(fares->text()));
  form_->SetUserText("book-price", inAmount ? ToUtf8(amount->text()) : std::string());
  ShowForm();
  Recompute();
}

void PlanWindow::ShowForm() {
  // The flag is restored rather than cleared, so a call from within another mirroring does not end
  // it early.
  const bool wasMirroring = mirroring_;
  mirroring_ = true;
  for (std::size_t index = 0; index < textInputs_.size(); ++index) {
    QLineEdit* edit = textInputs_[index];
    const std::string_view input = kPlanInputNames[index];
    // The two book-price edits are left to ShowBookPrice, since the edit not in use keeps what was
    // typed in it.
    if (edit == nullptr || input == "fares-per-book" || input == "book-price") continue;
    const QString text = FromUtf8(form_->Text(input));
    // setText is called only on a change, so an edit the user is typing in keeps its cursor.
    if (edit->text() != text) edit->setText(text);
  }
  bool readable = false;
  // readable is overwritten by each Read. A control whose text does not read keeps its current
  // state.
  const PlanInputs days = Read("weekdays", form_->Text("weekdays"), readable);
  for (std::size_t day = 0; readable && day < weekdays_.size(); ++day) {
    weekdays_[day]->setChecked((days.weekdays & WeekdayBit(static_cast<Weekday>(day))) != 0);
  }
  const PlanInputs holidays = Read("holidays", form_->Text("holidays"), readable);
  if (readable) holidaysOff_->setChecked(holidays.holidaysOff);
  const PlanInputs rides = Read("rides-per-day", form_->Text("rides-per-day"), readable);
  if (readable) ridesPerDay_->setValue(rides.ridesPerDay);
  const PlanInputs months = Read("book-months", form_->Text("book-months"), readable);
  if (readable) bookMonths_->setValue(months.bookMonths);

  const PlanInputs points = Read("points", form_->Text("points"), readable);
  int preset = kOtherPoints;
  // An unreadable text, or points matching no preset, shows "そのほか".
  for (int index = 0; readable && index < kOtherPoints; ++index) {
    if (kPointsPresets[static_cast<std::size_t>(index)].points == points.points) preset = index;
  }
  pointsPreset_->setCurrentIndex(preset);
  ShowBookPrice();
  mirroring_ = wasMirroring;
}

// The radio buttons show which of the two prices the form holds; the other edit keeps what was
// typed in it, disabled, for going back.
void PlanWindow::ShowBookPrice() {
  const std::string& faresText = form_->Text("fares-per-book");
  const std::string& amountText = form_->Text("book-price");
  // When both prices have text, fares wins because it is checked last; when both are empty, the
  // last chosen mode stays.
  if (!amountText.empty()) bookPriceInAmount_ = true;
  if (!faresText.empty()) bookPriceInAmount_ = false;
  faresMode_->setChecked(!bookPriceInAmount_);
  amountMode_->setChecked(bookPriceInAmount_);
  QLineEdit* fares = textInputs_[InputIndex("fares-per-book")];
  QLineEdit* amount = textInputs_[InputIndex("book-price")];
  QLineEdit* shown = bookPriceInAmount_ ? amount : fares;
  const QString text = FromUtf8(bookPriceInAmount_ ? amountText : faresText);
  if (shown->text() != text) shown->setText(text);
  // Only the mode in use can be edited; the other edit keeps its text, greyed out.
  fares->setEnabled(!bookPriceInAmount_);
  amount->setEnabled(bookPriceInAmount_);
}

void PlanWindow::ShowComparison(const ComparisonInputs& inputs) {
  // Today's date from the services' clock is passed with the comparison to
  // PlanInputsFromComparison.
  const LocalDateTime now = services_.clock.Now();
  // Start values change only the inputs the user has not set.
  form_->SetStartValues(PlanInputsFromComparison(inputs, CivilDate{now.year, now.month, now.day}));
  ShowForm();
  Recompute();
}

void PlanWindow::Recompute() {
  CommutePlanResult plan;
  // On a refusal, ShowRefusal also drops plan_, so the save actions do nothing until a plan is
  // computed again.
  if (const std::optional<Refusal> refusal = form_->CalcPlan(plan)) {
    ShowRefusal(FromUtf8(refusal->message));
    return;
  }
  ShowPlan(plan);
  // plan_ is replaced only after ShowPlan has shown this plan, and it is what SaveCsv writes.
  plan_ = std::make_unique<CommutePlanResult>(std::move(plan));
}

void PlanWindow::ShowPlan(const CommutePlanResult& plan) {
  refusal_->clear();
  refusal_->hide();
  const QString total = FromUtf8(Yen(plan.best.total));
  bestTotal_->setText(total);
  // The total is spoken with the label's name, for example "…は 12,345円".
  bestTotal_->setAccessibleName(FromUtf8(texts::PlanBestTotal) + QStringLiteral("は ") + total);

  QStringList lines;
  for (const std::string& sentence : CommutePlanSentences(plan)) lines << FromUtf8(sentence);
  sentences_->setText(lines.join(QLatin1Char('\n')));
  // The picture's and the total's text alternative: the plan's sentences.
  const QString spoken = lines.join(QLatin1Char(' '));
  sentences_->setAccessibleName(spoken);
  view_->setAccessibleDescription(spoken);
  bestTotal_->setAccessibleDescription(spoken);
  view_->SetPicture(LayOutPlanPicture(plan));

  // One row for the cheapest plan, then one for each single way of paying.
  ways_->setRowCount(static_cast<int>(plan.singleWays.size()) + 1);
  const auto row = [this](int at, const QString& name, std::int64_t total, const QString& days) {
    ways_->setItem(at, 0, new QTableWidgetItem(name));
    auto* figure = new QTableWidgetItem(FromUtf8(Yen(total)));
    figure->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ways_->setItem(at, 1, figure);
    ways_->setItem(at, 2, new QTableWidgetItem(days));
  };
  row(0, QStringLiteral("いちばん安い買い方"), plan.best.total, {});
  int at = 1;
  for (const WayTotal& way : plan.singleWays) {
    row(at++, WayAloneName(way.way), way.total, BreakEvenText(plan, way.way));
  }
  // The saves are enabled only while a plan is shown.
  for (QPushButton* save : {saveCsv_, saveSvg_, savePng_}) save->setEnabled(true);
}

void PlanWindow::ShowRefusal(const QString& message) {
  plan_.reset();
  refusal_->setText(message);
  refusal_->show();
  bestTotal_->clear();
  bestTotal_->setAccessibleName(FromUtf8(texts::PlanBestTotal));
  bestTotal_->setAccessibleDescription({});
  sentences_->clear();
  sentences_->setAccessibleName(FromUtf8(texts::PlanSentences));
  // While refusing, the picture's description is the refusal message.
  view_->setAccessibleDescription(message);
  // The empty picture has height 0, so the view shrinks to its minimum and paints only the
  // background.
  view_->SetPicture({});
  ways_->setRowCount(0);
  for (QPushButton* save : {saveCsv_, saveSvg_, savePng_}) save->setEnabled(false);
}

bool PlanWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses on the sentences label are handled here; everything else goes to QWidget.
  if (watched != sentences_ || event->type() != QEvent::KeyPress) {
    return QWidget::eventFilter(watched, event);
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
  switch (key->key()) {
    case Qt::Key_Up:
      action = QAbstractSlider::SliderSingleStepSub;
      break;
    case Qt::Key_Down:
      action = QAbstractSlider::SliderSingleStepAdd;
      break;
    case Qt::Key_PageUp:
      action = QAbstractSlider::SliderPageStepSub;
      break;
    case Qt::Key_PageDown:
      action = QAbstractSlider::SliderPageStepAdd;
      break;
    default:
      return QWidget::eventFilter(watched, event);
  }
  // The scroll area takes no focus, so the label keeps it and these four keys move the area's
  // scroll bar instead. Returning true uses up the key.
  sentencesArea_->verticalScrollBar()->triggerAction(action);
  return true;
}

QString PlanWindow::RefusalText() const {
  return refusal_->text();
}

QString PlanWindow::BestTotalText() const {
  return bestTotal_->text();
}

QString PlanWindow::SentencesText() const {
  return sentences_->text();
}

// ---------------------------------------------------------------------------------------------
// Keeping the inputs and saving the outputs

void PlanWindow::KeepInputs(const std::string& settingsPath) {
  // A result that is set means the PLAN values could not be written, and the settings path is
  // shown with native separators.
  if (SavePlanSettings(settingsPath, form_->UsersValues())) {
    services_.messageBoxes.Error(FromUtf8(
        CannotWriteMessage(ToUtf8(QDir::toNativeSeparators(PathFromBytes(settingsPath))))));
  }
}

void PlanWindow::SaveCsv() {
  if (!plan_) return;
  // Each kind of file keeps its own last name (csvName_, svgName_, pngName_).
  SaveAs(kCsvFileFilter, QStringLiteral("CSV"), csvName_, [this](const std::string& path) {
    return WriteOutputFile(path, PlanMonthTableCsv(*plan_));
  });
}

void PlanWindow::SaveSvg() {
  if (!plan_) return;
  SaveAs(QStringLiteral("SVGファイル(*.svg)|*.svg"), QStringLiteral("svg"), svgName_,
         [this](const std::string& path) {
           // The SVG and PNG are made from the geometry last laid out by ShowPlan, so the files
           // show what the window shows.
           return WriteFileAtomically(path, PlanPictureSvg(view_->Picture()));
         });
}

void PlanWindow::SavePng() {
  if (!plan_) return;
  SaveAs(QStringLiteral("PNGファイル(*.png)|*.png"), QStringLiteral("png"), pngName_,
         [this](const std::string& path) {
           return WriteFileAtomically(path, PngBytes(view_->Picture()));
         });
}

void PlanWindow::SaveAs(
    const QString& filter, const QString& extension, QString& lastName,
    const std::function<std::optional<Failure>(const std::string& path)>& write) {
  // All three saves go through SaveExport with the window's file dialogs, message boxes and last
  // folder. lastName is the member for that kind of file, passed by reference.
  SaveExport(services_.fileDialogs, services_.messageBoxes, lastFolder_, filter, extension,
             lastName, write);
}

}  // namespace tarvola
