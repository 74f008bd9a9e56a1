#pragma once
// A measurement page: a fixed window of text-box arrays laid out from a
// table, each box carrying one study field of the result form that opens it.
// The exchange fills the boxes from the form's study, shows the page modally
// and, only when the page closes by its OK, copies the page's values back.
#include <QDialog>
#include <QRect>
#include <QString>
#include <QVector>

class QLineEdit;
class QPushButton;

namespace results {

// One box of a page: element `index` of the array `array` (the box is named
// "array_index"), the study field it carries, where it stands (twips) and how
// many characters may be typed; 0 takes what the field's column of the
// layout's table keeps. A longer stored value shows whole.
struct PageBox {
    QString array;
    int index;
    QString field;
    QRect twips;
    int maxLength = 5;
    Qt::Alignment alignment = Qt::AlignCenter;
    int pointSize = 0; // hundredths of a point; 0: the window's own
    // Two or more: the box keeps the line breaks typed into it, shows no
    // scroll bar, and Enter breaks the line before it moves on.
    int lines = 1;
};

// A box that shows a fixed caption in the caption colours: it takes the
// focus and typing, but nothing fills or reads it, and every window of the
// page shows the caption again. Enter moves on from it only where it says so.
struct PageCaptionBox {
    QString array;
    int index;
    QString text;
    QRect twips;
    bool enterMovesOn = false;
};

// A fixed text of the page.
struct PageCaption {
    QString text;
    QRect twips;
    bool bold = true;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool framed = false;
    int pointSize = 0; // hundredths of a point; 0: the window's own
};

// A stop of the focus order: a box, or the OK button when the array is empty.
struct FocusStop {
    QString array;
    int index = 0;
};

struct PageLayout {
    QString objectName;
    QSize clientTwips;
    QVector<PageCaption> captions;
    QVector<PageBox> boxes; // in the order OK copies them
    QVector<FocusStop> focusOrder;
    QRect okTwips;
    QVector<PageCaptionBox> captionBoxes = {};
    // Escape closes the page as its close box does; a page without one
    // ignores the key.
    bool escapeCloses = true;
    // The table whose columns the study fields are named after.
    QString table = {};
};

// Where a page takes its values from and gives them back to.
class StudyFields {
public:
    virtual ~StudyFields() = default;
    virtual QString studyField(const QString& name) const = 0;
    virtual void setStudyField(const QString& name, const QString& value) = 0;
};

class MeasurementPage : public QDialog {
    Q_OBJECT
public:
    // The layout must outlive the page.
    explicit MeasurementPage(const PageLayout& layout, QWidget* parent = nullptr);

    // Element `index` of the array; nullptr when the page has no such box
    // or the box has more than one line.
    QLineEdit* box(const QString& array, int index) const;
    // The box whatever its kind, caption boxes included; nullptr when none.
    QWidget* boxWidget(const QString& array, int index) const;
    // What the box holds now.
    QString boxText(const QString& array, int index) const;
    // What the last OK copied from the field's box; empty before any OK.
    QString value(const QString& field) const;
    const PageLayout& layout() const { return layout_; }
    QPushButton* cmdOK;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend bool exchangePage(MeasurementPage& page, StudyFields& study);
    void ok();
    void fill(int box, const QString& text);
    const PageLayout& layout_;
    QVector<QWidget*> boxes_; // as layout_.boxes
    QVector<QLineEdit*> captionBoxes_; // as layout_.captionBoxes
    QVector<QString> values_;
};

// Fills the page from the study, shows it modally and, when it closed by OK,
// copies every box's value into the study field of its name. True on OK.
bool exchangePage(MeasurementPage& page, StudyFields& study);

} // namespace results
