#include "results/framework/measurement_page.h"

#include "platform/ui/key_filters.h"
#include "platform/ui/modal.h"
#include "server/exam_tables/column_widths.h"
#include "session/session.h"

#include <climits>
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

// A text a person reads on the page: a caption, or a caption box.
struct ShownCaption {
    QString text;
    QRect twips;
    bool bold;
};

QVector<ShownCaption> shownCaptions(const PageLayout& layout)
{
    QVector<ShownCaption> shown;
    for (const PageCaption& c : layout.captions)
        shown.push_back({c.text.simplified(), c.twips, c.bold});
    for (const PageCaptionBox& c : layout.captionBoxes)
        shown.push_back({c.text.simplified(), c.twips, true});
    return shown;
}

bool inRowOf(const QRect& caption, const QRect& box) { return caption.top() <= box.center().y() && caption.bottom() >= box.center().y(); }

// Whether a box of the page stands in the row between x0 and x1.
bool boxBetween(const PageLayout& layout, const QRect& row, int x0, int x1)
{
    for (const PageBox& b : layout.boxes)
        if (inRowOf(row, b.twips) && b.twips.left() >= x0 && b.twips.right() <= x1)
            return true;
    return false;
}

// The caption of the box's row: the nearest on its left, unless other boxes
// stand between and a caption follows it at once (a value before its caption).
const ShownCaption* rowCaption(const PageLayout& layout, const QVector<ShownCaption>& captions, const QRect& box)
{
    const ShownCaption *left = nullptr, *right = nullptr;
    for (const ShownCaption& c : captions) {
        if (c.text.isEmpty() || !inRowOf(c.twips, box))
            continue;
        if (c.twips.right() <= box.left() + 30 && (!left || c.twips.right() > left->twips.right()))
            left = &c;
        if (c.twips.left() >= box.right() - 30 && (!right || c.twips.left() < right->twips.left()))
            right = &c;
    }
    if (left && right && right->twips.left() - box.right() <= 300 && boxBetween(layout, box, left->twips.right(), box.left() - 1))
        return right;
    return left;
}

// The nearest heading above the box over its column (a caption in a line of
// no box), no wider than `widest` (not a heading over several columns).
const ShownCaption* columnCaption(const PageLayout& layout, const QVector<ShownCaption>& captions, const QRect& box, int widest)
{
    const ShownCaption* nearest = nullptr;
    for (const ShownCaption& c : captions)
        if (!c.text.isEmpty() && !boxBetween(layout, c.twips, INT_MIN, INT_MAX) && c.twips.bottom() <= box.top() + 30 && c.twips.left() <= box.center().x() &&
            c.twips.right() >= box.center().x() && c.twips.width() <= widest &&
            (!nearest || c.twips.bottom() > nearest->twips.bottom()))
            nearest = &c;
    return nearest;
}

// A column's caption as read: a unit in plain type under its heading reads with it ("Vmax m/sec").
QString columnName(const PageLayout& layout, const QVector<ShownCaption>& captions, const QRect& box)
{
    const ShownCaption* column = columnCaption(layout, captions, box, 2 * box.width() + 600);
    if (!column)
        return {};
    if (!column->bold)
        if (const ShownCaption* heading = columnCaption(layout, captions, column->twips, INT_MAX))
            return heading->text + QLatin1Char(' ') + column->text;
    return column->text;
}

// Each box is named by the caption beside it in its row, and, where that
// caption stands beside more than one box, by its column's caption as well;
// a box with neither keeps its field's name.
QStringList boxNames(const PageLayout& layout)
{
    const QVector<ShownCaption> captions = shownCaptions(layout);
    QStringList rows, names;
    for (const PageBox& b : layout.boxes) {
        const ShownCaption* row = rowCaption(layout, captions, b.twips);
        rows << (row ? row->text : QString());
    }
    for (qsizetype i = 0; i < layout.boxes.size(); ++i) {
        const QString column = columnName(layout, captions, layout.boxes[i].twips);
        const bool shared = !rows[i].isEmpty() && rows.count(rows[i]) > 1;
        QString name = rows[i].isEmpty() || shared ? QStringList{rows[i], column}.join(QLatin1Char(' ')).trimmed() : rows[i];
        names << (name.isEmpty() ? layout.boxes[i].field : name);
    }
    return names;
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
    const QStringList names = boxNames(layout);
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
        box->setAccessibleName(names[boxes_.size()]);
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
