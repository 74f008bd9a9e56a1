#include "results/framework/measurement_page.h"

#include "platform/ui/key_filters.h"
#include "platform/ui/modal.h"
#include "server/exam_tables/column_widths.h"
#include "session/session.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

namespace results {

namespace {

QRect pixels(const QRect& twips)
{
    using platform::ui::twipsToPixels;
    return {twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()), twipsToPixels(twips.height())};
}

QFont fontOf(const QWidget& w, bool bold, int pointSize)
{
    QFont f = w.font();
    f.setBold(bold);
    if (pointSize > 0)
        f.setPointSizeF(pointSize / 100.0);
    return f;
}

QString textOf(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    return static_cast<const QTextEdit*>(box)->toPlainText();
}

// A box of several lines: plain text as typed, Tab moves on.
QTextEdit* linesBox(QWidget* parent, Qt::Alignment alignment)
{
    auto* box = new QTextEdit(parent);
    box->setAcceptRichText(false);
    box->setTabChangesFocus(true);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QTextOption option = box->document()->defaultTextOption();
    option.setAlignment(alignment);
    box->document()->setDefaultTextOption(option);
    return box;
}

} // namespace

MeasurementPage::MeasurementPage(const PageLayout& layout, QWidget* parent) : QDialog(parent), layout_(layout)
{
    setObjectName(layout.objectName);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString());
    setFixedSize(platform::ui::twipsToPixels(layout.clientTwips.width()), platform::ui::twipsToPixels(layout.clientTwips.height()));
    for (const PageCaption& c : layout.captions) {
        auto* label = new QLabel(c.text, this);
        label->setGeometry(pixels(c.twips));
        label->setFont(fontOf(*label, c.bold, c.pointSize));
        label->setAlignment(c.alignment);
        label->setWordWrap(true);
        if (c.framed)
            label->setFrameShape(QFrame::Box);
    }
    for (const PageBox& b : layout.boxes) {
        QWidget* box;
        if (b.lines > 1) {
            box = linesBox(this, b.alignment);
        } else {
            auto* line = new QLineEdit(this);
            line->setAlignment(b.alignment);
            platform::ui::limitTyping(*line, b.maxLength > 0 ? b.maxLength
                                                             : server::exam::columnWidth(*session::state().gConnection, layout.table, b.field));
            box = line;
        }
        box->setObjectName(QStringLiteral("%1_%2").arg(b.array).arg(b.index));
        box->setAccessibleName(b.field);
        box->setGeometry(pixels(b.twips));
        box->setFont(fontOf(*box, true, b.pointSize));
        box->installEventFilter(this);
        boxes_ << box;
    }
    for (const PageCaptionBox& c : layout.captionBoxes) {
        auto* box = new QLineEdit(c.text, this);
        box->setObjectName(QStringLiteral("%1_%2").arg(c.array).arg(c.index));
        box->setProperty("captionBox", true);
        box->setAccessibleName(c.text);
        box->setGeometry(pixels(c.twips));
        box->setFont(fontOf(*box, true, 0));
        box->setAlignment(Qt::AlignCenter);
        box->installEventFilter(this);
        captionBoxes_ << box;
    }
    values_.resize(layout.boxes.size());
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(pixels(layout.okTwips));
    connect(cmdOK, &QPushButton::clicked, this, &MeasurementPage::ok);

    QWidget* previous = nullptr;
    for (const FocusStop& stop : layout.focusOrder) {
        QWidget* next = stop.array.isEmpty() ? static_cast<QWidget*>(cmdOK) : boxWidget(stop.array, stop.index);
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

QLineEdit* MeasurementPage::box(const QString& array, int index) const { return qobject_cast<QLineEdit*>(boxWidget(array, index)); }

QWidget* MeasurementPage::boxWidget(const QString& array, int index) const
{
    for (int i = 0; i < layout_.boxes.size(); ++i)
        if (layout_.boxes[i].index == index && layout_.boxes[i].array == array)
            return boxes_[i];
    for (int i = 0; i < layout_.captionBoxes.size(); ++i)
        if (layout_.captionBoxes[i].index == index && layout_.captionBoxes[i].array == array)
            return captionBoxes_[i];
    return nullptr;
}

QString MeasurementPage::boxText(const QString& array, int index) const
{
    const QWidget* b = boxWidget(array, index);
    return b ? textOf(b) : QString();
}

void MeasurementPage::fill(int i, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(boxes_[i])) {
        // The limit is for typing: a longer stored value is shown whole and
        // comes back whole.
        line->setText(text);
    } else {
        static_cast<QTextEdit*>(boxes_[i])->setPlainText(text);
    }
}

QString MeasurementPage::value(const QString& field) const
{
    for (int i = 0; i < layout_.boxes.size(); ++i)
        if (layout_.boxes[i].field == field)
            return values_[i];
    return {};
}

void MeasurementPage::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The page opens in the screen's top left corner, not over its opener.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft());
    if (!layout_.focusOrder.isEmpty()) {
        const FocusStop& first = layout_.focusOrder.first();
        if (QWidget* start = boxWidget(first.array, first.index))
            start->setFocus(Qt::OtherFocusReason);
    }
}

void MeasurementPage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !layout_.escapeCloses) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool MeasurementPage::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in a box moves on as Tab does; it never presses OK from a box. A
    // box of several lines takes the line break first, then the focus moves.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const int caption = captionBoxes_.indexOf(qobject_cast<QLineEdit*>(watched));
            if (caption >= 0) {
                if (layout_.captionBoxes[caption].enterMovesOn)
                    focusNextChild();
                return true;
            }
            if (qobject_cast<QLineEdit*>(watched)) {
                focusNextChild();
                return true;
            }
            if (qobject_cast<QTextEdit*>(watched))
                QTimer::singleShot(0, this, [this] { focusNextChild(); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

void MeasurementPage::ok()
{
    for (int i = 0; i < boxes_.size(); ++i)
        values_[i] = textOf(boxes_[i]);
    accept();
}

bool exchangePage(MeasurementPage& page, StudyFields& study)
{
    const PageLayout& layout = page.layout();
    for (int i = 0; i < layout.boxes.size(); ++i)
        page.fill(i, study.studyField(layout.boxes[i].field));
    if (platform::ui::showModal(&page) != QDialog::Accepted)
        return false;
    for (const PageBox& b : layout.boxes)
        study.setStudyField(b.field, page.value(b.field));
    return true;
}

} // namespace results
