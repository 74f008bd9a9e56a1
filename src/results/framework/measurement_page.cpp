#include "results/framework/measurement_page.h"

#include "platform/ui/modal.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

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
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("%1_%2").arg(b.array).arg(b.index));
        box->setAccessibleName(b.field);
        box->setGeometry(pixels(b.twips));
        box->setFont(fontOf(*box, true, b.pointSize));
        box->setAlignment(b.alignment);
        box->setMaxLength(b.maxLength);
        box->installEventFilter(this);
        boxes_ << box;
    }
    values_.resize(layout.boxes.size());
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(pixels(layout.okTwips));
    connect(cmdOK, &QPushButton::clicked, this, &MeasurementPage::ok);

    QWidget* previous = nullptr;
    for (const FocusStop& stop : layout.focusOrder) {
        QWidget* next = stop.array.isEmpty() ? static_cast<QWidget*>(cmdOK) : box(stop.array, stop.index);
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

QLineEdit* MeasurementPage::box(const QString& array, int index) const
{
    for (int i = 0; i < layout_.boxes.size(); ++i)
        if (layout_.boxes[i].index == index && layout_.boxes[i].array == array)
            return boxes_[i];
    return nullptr;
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
        if (QLineEdit* start = box(first.array, first.index))
            start->setFocus(Qt::OtherFocusReason);
    }
}

bool MeasurementPage::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in a box moves on as Tab does; it never presses OK from a box.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && qobject_cast<QLineEdit*>(watched)) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void MeasurementPage::ok()
{
    for (int i = 0; i < boxes_.size(); ++i)
        values_[i] = boxes_[i]->text();
    accept();
}

bool exchangePage(MeasurementPage& page, StudyFields& study)
{
    const PageLayout& layout = page.layout();
    for (const PageBox& b : layout.boxes) {
        QLineEdit* box = page.box(b.array, b.index);
        const QString text = study.studyField(b.field);
        // The limit is for typing: a longer stored value is shown whole and
        // comes back whole.
        box->setMaxLength(std::max(b.maxLength, int(text.size())));
        box->setText(text);
    }
    if (platform::ui::showModal(&page) != QDialog::Accepted)
        return false;
    for (const PageBox& b : layout.boxes)
        study.setStudyField(b.field, page.value(b.field));
    return true;
}

} // namespace results
