#include "settings_page.h"

#include "byte_limited_edit.h"
#include "widgets/user_dialogs.h"
#include "widgets/window_look.h"

#include "app/app_state.h"
#include "model/bands.h"
#include "model/function_settings.h"
#include "model/function_settings_texts.h"
#include "model/image_layout.h"
#include "model/shown_channels.h"
#include "model/words.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace k39 {

namespace {

const QColor kFrameBackground{157, 185, 235};
const QColor kSerialNumberBackground{224, 224, 224};

// Geometry in twips, rows counted from the frame's border. The function frame has four
// rows; the band and custom-information frames use its first rows and columns.
constexpr int kFrameWidth = 7695;
constexpr int kBandFrameHeight = 735;
constexpr int kFunctionFrameHeight = 2415;
constexpr int kCustomInfoFrameHeight = 1215;
constexpr int kFrameSpacing = 120;
constexpr double kCustomInfoPoints = 10.5;
constexpr int kRowTops[] = {240, 720, 1200, 1680};

struct Column {
    int left;
    int width;
};
constexpr Column kLeftLabel{240, 1500};
constexpr Column kLeftList{1800, 1935};
constexpr Column kRightLabel{4095, 1440};
constexpr Column kRightList{5595, 1815};
constexpr Column kRightCheckBox{4095, 3315};
constexpr Column kTextBox{1800, 2895};

// The visible settings: which row, and whether in the right-hand column.
struct SettingPlace {
    const char* key;
    int row;
    bool rightColumn;
};
constexpr SettingPlace kVisibleSettings[] = {
    {"voicePrompt", 0, false},        {"batterySave", 0, true}, {"squelch", 1, false},
    {"scramblerActivation", 1, true}, {"beep", 2, false},       {"compander", 2, true},
    {"timeOutTimer", 3, false},
};

// Inside a frame the first row starts a little below where the style puts a frame's
// contents (below its title and border); the other rows keep their distance from it.
constexpr int kGapBelowBorder = 60;

int firstRowTop(const QWidget* frame)
{
    return frame->contentsRect().top() + look::twipsToPixels(frame, kGapBelowBorder);
}

// Places `widget` at a twip position inside its frame, with its natural height.
void place(QWidget* widget, Column column, int top)
{
    const int y =
        firstRowTop(widget->parentWidget()) + look::twipsToPixels(widget, top - kRowTops[0]);
    widget->setGeometry(look::twipsToPixels(widget, column.left), y,
                        look::twipsToPixels(widget, column.width), widget->sizeHint().height());
}

// A frame as tall as the given twips below its first row's top, plus the style's title
// and border above that.
void sizeFrame(QGroupBox* box, int heightTwips)
{
    box->setFixedSize(look::twipsToPixels(box, kFrameWidth),
                      firstRowTop(box) + look::twipsToPixels(box, heightTwips - kRowTops[0]));
}

QGroupBox* frame(QWidget* parent, const char* objectName)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(objectName));
    box->setTitle(QStringLiteral("X")); // the real caption comes later; its height counts now
    look::paintBackground(box, kFrameBackground);
    return box;
}

QLabel* label(QWidget* parent, const QString& objectName)
{
    auto* text = new QLabel(parent);
    text->setObjectName(objectName);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return text;
}

// A list takes the wheel only when it has the focus: a wheel turned over the page to
// scroll it, or by accident, changes no setting and asks no band question.
class WheelOnlyWithFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && !widget->hasFocus()) {
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// A list the user chooses from; its entries are written by refreshCaptions.
QComboBox* chooseOnlyList(QWidget* parent, const QString& objectName, int entries)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(objectName);
    list->setEditable(false);
    list->setFocusPolicy(Qt::StrongFocus); // a click or Tab, not the wheel, gives it the focus
    list->installEventFilter(new WheelOnlyWithFocus(list));
    // About ten entries, with a scroll bar for the rest: styles that open the list as a
    // menu over the whole screen (the time-out list has 40 entries) are told not to.
    list->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    list->setMaxVisibleItems(10);
    for (int i = 0; i < entries; ++i)
        list->addItem(QString());
    return list;
}

} // namespace

SettingsPage::SettingsPage(AppState& state, ShownChannels& channels, UserDialogs& dialogs,
                           QWidget* parent)
    : QWidget(parent), state_(state), shown_(state.document.decodedSettings()), channels_(channels),
      dialogs_(dialogs)
{
    setObjectName(QStringLiteral("settingsPage"));
}

void SettingsPage::buildControls()
{
    if (controlsBuilt_)
        return;
    controlsBuilt_ = true;
    auto* column = new QVBoxLayout(this);
    column->setSpacing(look::twipsToPixels(this, kFrameSpacing));
    for (QGroupBox* frame : {buildBandFrame(), buildFunctionFrame(), buildCustomInfoFrame()}) {
        column->addWidget(frame, 0, Qt::AlignHCenter);
        frame->show(); // at once, when the page is already on screen
    }
    column->addStretch(1);
    column->activate();
    refreshCaptions();
    selectCurrentBand();
    refreshSettings();
}

void SettingsPage::showEvent(QShowEvent* event)
{
    buildControls();
    QWidget::showEvent(event);
}

QGroupBox* SettingsPage::buildBandFrame()
{
    bandFrame_ = frame(this, "bandFrame");
    rangeLabel_ = label(bandFrame_, QStringLiteral("rangeLabel"));
    bandList_ = chooseOnlyList(bandFrame_, QStringLiteral("bandList"), 0);
    for (const BandInfo& band : kBandTable)
        bandList_->addItem(QString::fromLatin1(band.listText)); // the same in both languages
    addPlacement([this] {
        sizeFrame(bandFrame_, kBandFrameHeight);
        bandList_->setFont(bandFrame_->font()); // as the other lists (addSetting)
        place(bandList_, kLeftList, kRowTops[0]);
        place(rangeLabel_, kLeftLabel, kRowTops[0]);
        rangeLabel_->setFixedHeight(bandList_->height());
    });
    rangeLabel_->setBuddy(bandList_);
    // `activated` comes from the user only; selectCurrentBand selects without a question.
    connect(bandList_, &QComboBox::activated, this, &SettingsPage::chooseBand);
    return bandFrame_;
}

QGroupBox* SettingsPage::buildFunctionFrame()
{
    functionFrame_ = frame(this, "functionFrame");
    addPlacement([this] { sizeFrame(functionFrame_, kFunctionFrameHeight); });
    for (const SettingPlace& setting : kVisibleSettings)
        addSetting(functionFrame_, setting.key, setting.row, setting.rightColumn);
    return functionFrame_;
}

void SettingsPage::addSetting(QWidget* frame, const char* key, int row, bool rightColumn)
{
    SettingControl control;
    control.binding = findSettingBinding(key);
    Q_ASSERT(control.binding);
    const SettingBinding& binding = *control.binding;
    const int top = kRowTops[row];
    const QString name = QLatin1String(key);

    if (binding.kind == SettingKind::CheckBox) {
        control.box = new QCheckBox(frame);
        control.box->setObjectName(name + QStringLiteral("Box"));
        place(control.box, kRightCheckBox, top); // its height is its mark's, in any face
        connect(control.box, &QCheckBox::toggled, this, [this, &binding](bool checked) {
            checkBoxChanged(binding, checked);
            Q_EMIT edited([&binding] { return settingLabel(binding); });
        });
    } else {
        control.label = label(frame, name + QStringLiteral("Label"));
        control.list = chooseOnlyList(frame, name + QStringLiteral("List"), binding.entryCount);
        addPlacement([list = control.list, label = control.label, top, rightColumn] {
            // A list with a style sheet keeps the face it was first polished with; it
            // takes its frame's face again, that of the current language.
            list->setFont(list->parentWidget()->font());
            place(list, rightColumn ? kRightList : kLeftList, top);
            place(label, rightColumn ? kRightLabel : kLeftLabel, top);
            label->setFixedHeight(list->height());
        });
        control.label->setBuddy(control.list);
        connect(control.list, &QComboBox::currentIndexChanged, this, [this, &binding](int entry) {
            shown_.*binding.entry = entry;
            storeSettings(shown_, state_.document.image);
            Q_EMIT edited([&binding] { return settingLabel(binding); });
        });
    }
    settings_.push_back(control);
}

QGroupBox* SettingsPage::buildCustomInfoFrame()
{
    customInfoFrame_ = frame(this, "customInfoFrame");

    customInfoLabel_ = label(customInfoFrame_, QStringLiteral("customInfoLabel"));
    customInfo_ = new ByteLimitedEdit(layout::kCustomInfoSize, customInfoFrame_);
    customInfo_->setObjectName(QStringLiteral("customInfoEdit"));
    customInfo_->setFont(look::windowFont(kCustomInfoPoints, state_.language));
    customInfo_->setAlignment(Qt::AlignCenter);
    addPlacement([this] {
        sizeFrame(customInfoFrame_, kCustomInfoFrameHeight);
        place(customInfo_, kTextBox, kRowTops[0]);
        place(customInfoLabel_, kLeftLabel, kRowTops[0]);
        customInfoLabel_->setFixedHeight(customInfo_->height());
    });
    customInfoLabel_->setBuddy(customInfo_);
    // Typing is one step, taken when the box is left (or a command stores the settings).
    connect(customInfo_, &QLineEdit::editingFinished, this, [this] {
        storeCustomInfo();
        Q_EMIT edited(&SettingsPage::customInfoName);
    });

    // The serial number has no place in the radio's memory: shown, empty and disabled.
    serialNumberLabel_ = label(customInfoFrame_, QStringLiteral("serialNumberLabel"));
    serialNumber_ = new QLineEdit(customInfoFrame_);
    serialNumber_->setObjectName(QStringLiteral("serialNumberEdit"));
    serialNumber_->setEnabled(false);
    QPalette grey = serialNumber_->palette();
    grey.setColor(QPalette::Disabled, QPalette::Base, kSerialNumberBackground);
    serialNumber_->setPalette(grey);
    addPlacement([this] {
        place(serialNumber_, kTextBox, kRowTops[1]);
        place(serialNumberLabel_, kLeftLabel, kRowTops[1]);
        serialNumberLabel_->setFixedHeight(serialNumber_->height());
    });
    return customInfoFrame_;
}

void SettingsPage::addPlacement(std::function<void()> placement)
{
    placement();
    placements_.push_back(std::move(placement));
}

void SettingsPage::placeControls()
{
    for (const std::function<void()>& placement : placements_)
        placement();
}

void SettingsPage::refreshCaptions()
{
    if (!controlsBuilt())
        return;
    bandFrame_->setTitle(tr("Model"));
    rangeLabel_->setText(tr("Range"));
    functionFrame_->setTitle(tr("Optional Set"));
    for (const SettingControl& control : settings_) {
        const SettingBinding& binding = *control.binding;
        if (control.box) {
            control.box->setText(settingLabel(binding));
            continue;
        }
        control.label->setText(settingLabel(binding));
        // Entries are rewritten in place, so the selected one stays selected.
        for (int entry = 0; entry < control.list->count(); ++entry)
            control.list->setItemText(entry, settingEntryText(binding, entry));
    }
    customInfo_->setFont(look::windowFont(kCustomInfoPoints, state_.language));
    customInfoFrame_->setTitle(tr("Embedded"));
    customInfoLabel_->setText(customInfoLabel());
    serialNumberLabel_->setText(tr("Serial"));
    placeControls(); // the language's face may be taller or shorter
}

void SettingsPage::refreshSettings()
{
    loadSettings(shown_, state_.document.image);
    storeSettings(shown_, state_.document.image);
    if (!controlsBuilt())
        return;
    for (const SettingControl& control : settings_) {
        if (control.list) {
            const QSignalBlocker quiet(control.list);
            control.list->setCurrentIndex(shown_.*control.binding->entry);
        }
    }
    showCheckBoxes();
    customInfo_->setText(shown_.customInfo);
}

void SettingsPage::selectCurrentBand()
{
    if (!controlsBuilt())
        return;
    const QSignalBlocker quiet(bandList_);
    bandList_->setCurrentIndex(state_.document.bandIndex);
}

void SettingsPage::storeCustomInfo()
{
    if (!controlsBuilt())
        return;
    shown_.customInfo = customInfo_->text();
    storeSettings(shown_, state_.document.image);
}

QString SettingsPage::customInfoName()
{
    return customInfoLabel();
}

void SettingsPage::chooseBand(int index)
{
    const bool cleared = changeBand(state_.document, index, [this] {
        return dialogs_.ask(this, QMessageBox::Information, QString(), words::bandChangeQuestion(),
                            QMessageBox::Ok | QMessageBox::Cancel,
                            QMessageBox::Cancel) == QMessageBox::Ok;
    });
    selectCurrentBand(); // back on the confirmed band after Cancel
    if (cleared) {
        // The grid's channels are the emptied ones before the step, so that it holds them
        // as the grid stores them.
        channels_.refresh();
        Q_EMIT edited([] { return tr("Range"); });
        Q_EMIT channelsCleared();
    }
}

void SettingsPage::checkBoxChanged(const SettingBinding& binding, bool checked)
{
    // Compander and scrambler exclude each other: checking one clears the other.
    if (binding.checked == &FunctionSettings::compander)
        setCompander(shown_, checked);
    else if (binding.checked == &FunctionSettings::scramblerActivation)
        setScramblerActivation(shown_, checked);
    else
        shown_.*binding.checked = checked;
    storeSettings(shown_, state_.document.image);
    showCheckBoxes();
}

void SettingsPage::showCheckBoxes()
{
    for (const SettingControl& control : settings_) {
        if (control.box) {
            const QSignalBlocker quiet(control.box);
            control.box->setChecked(shown_.*control.binding->checked);
        }
    }
}

void SettingsPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        refreshCaptions();
    QWidget::changeEvent(event);
}

} // namespace k39
