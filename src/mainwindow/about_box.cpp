/*
 * Builds a modal dialog of fixed size in its constructor, with two centred text lines and a button
 * placed by hand instead of by a layout. Places and sizes stay in twips until a widget is placed.
 * The labels and the button are children of the dialog, which deletes them.
 */
#include "about_box.h"

#include "widgets/window_look.h"

#include "app/app_state.h"
#include "model/words.h"

#include <QLabel>
#include <QPushButton>

namespace k39 {

namespace {

// Places and sizes, in twips.
constexpr int kClientWidth = 6720;
// The button ends at 1200 + 375 = 1575, which leaves 150 twips below it.
constexpr int kClientHeight = 1725;
// Both text lines share this edge and width, so their middle lies at about 3367 of the 6720 twips.
constexpr int kLineLeft = 1200;
constexpr int kLineWidth = 4335;
constexpr int kTitleTop = 240;
constexpr int kTitleHeight = 480;
constexpr int kVersionTop = 840;
constexpr int kVersionHeight = 300;
// Serves only as four numbers in twips; they must be converted before they reach a widget.
constexpr QRect kCloseButton{5400, 1200, 1095, 375};

const QColor kTitleColour{0, 0, 192};

} // namespace

AboutBox::AboutBox(const AppState& state, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutBox"));
    // The same title in both languages.
    setWindowTitle(QStringLiteral("Help"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    const auto px = [this](int twips) { return look::twipsToPixels(this, twips); };
    const auto placed = [&](QWidget* widget, int left, int top, int width, int height) {
        widget->setGeometry(px(left), px(top), px(width), px(height));
    };

    // The title is data in both languages, so it is chosen here and not by the translator.
    const bool chinese = state.language == kChinese;
    auto* title =
        new QLabel(chinese ? state.softNames.titleChinese : state.softNames.titleEnglish, this);
    title->setObjectName(QStringLiteral("titleLine"));
    QFont titleFont = look::songti(15.75);
    titleFont.setBold(true);
    title->setFont(titleFont);
    QPalette titlePalette = title->palette();
    titlePalette.setColor(QPalette::WindowText, kTitleColour);
    title->setPalette(titlePalette);
    title->setAlignment(Qt::AlignCenter);
    placed(title, kLineLeft, kTitleTop, kLineWidth, kTitleHeight);

    auto* version = new QLabel(tr("Edition ") + state.softNames.version, this);
    version->setObjectName(QStringLiteral("versionLine"));
    version->setFont(look::songti(10.5));
    version->setAlignment(Qt::AlignCenter);
    placed(version, kLineLeft, kVersionTop, kLineWidth, kVersionHeight);

    auto* close = new QPushButton(words::resource(words::ResourceId::Ok), this);
    close->setObjectName(QStringLiteral("closeButton"));
    // The default button also answers Enter.
    close->setDefault(true);
    placed(close, kCloseButton.x(), kCloseButton.y(), kCloseButton.width(), kCloseButton.height());
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    setFixedSize(px(kClientWidth), px(kClientHeight));
}

} // namespace k39
