#pragma once
// The wards' request form, in its two settings: drugs for the pharmacy
// (frmPHEntry) and supplies for central supply (frmCSEntry). A patient is
// loaded and checked, the items are typed into the request grid, and the post
// writes one nurse log-book line per complete row in one transaction.
#include "platform/core/money.h"

#include <QDialog>
#include <QHash>
#include <QPoint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform::ui {
class FlexGrid;
class GridCellEditor;
} // namespace platform::ui

namespace pharmacy {

// What tells the two forms apart.
struct WardSetting {
    const char* name;
    QString caption;
    QString section;     // "PH" or "CS": the log book's section and the checks' department
    QString location;    // the stock location items are looked up in
    QString listTitle;   // the pick list's title, in proper case
    QString sameItem;    // the refusal of an item already in another row
    bool supply = false; // the supply form's differences: frame, columns, prices and account checks
};

const WardSetting& pharmacySetting();
const WardSetting& supplySetting();

class WardRequestForm : public QDialog {
    Q_OBJECT
public:
    explicit WardRequestForm(const WardSetting& setting, QWidget* parent = nullptr);

    // The single instances of the two forms.
    static WardRequestForm& frmPHEntry();
    static WardRequestForm& frmCSEntry();

    // Starts the form empty: no patient, one blank row, item entry locked.
    void Form_Load();

    // Patient part.
    bool LoadConfinedPatient();
    bool LoadOutPatient();
    static bool IsRegistrationActive(const QString& admissionNumber);

    // Request grid.
    void PutTextBox(int col, int row);
    bool ExcemptCol(int col) const;
    bool CompleteRow(int row) const;
    bool QualifiedRow(int row) const;
    void AddRow(int row);
    void DeleteRow(int row);
    bool Check_Code(const QString& code) const;

    // 0 "&Save", 1 "&Cancel", 2 "&Delete".
    void cmdMedOption_Click(int index);

    const WardSetting& setting() const { return setting_; }

    QLineEdit* txtPname;
    QLineEdit* txtHospNum;
    QLineEdit* txtIdNum;
    QLineEdit* txtAgeSex;
    QLineEdit* txtRoomNo;
    QRadioButton* optType1; // "&OPD Patients"
    QRadioButton* optType2; // "&Confined Patients"
    QGroupBox* fmeItemList;
    platform::ui::FlexGrid* mshflexEntry;
    platform::ui::GridCellEditor* txtEntry;
    QLabel* lblMessage;
    QPushButton* cmdMedOption[3];

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Patient {
        QString hospNum, idNum, name, room, attendingDoctor;
        bool outPatient = false;
    };

    void loadPatient();
    void showPatient(const Patient& patient);
    void clearRows();
    void renumber();
    void enterStep();
    bool enterCode(int row, const QString& text);
    void priceRow(int row);
    void updateHint();
    void moveTo(int row, int col);
    void post();
    void deleteCurrentRow();

    const WardSetting& setting_;
    int exempt_[8] = {};
    int rowCounter_ = 1;
    bool loaded_ = false;
    Patient accepted_;
    // The point Enter leaves the editor at, as QPoint(col, row).
    QPoint enterTarget_;
    // Per item code: the last log-book line of the item when it was checked.
    QHash<QString, qint64> checkedLines_;
};

} // namespace pharmacy
