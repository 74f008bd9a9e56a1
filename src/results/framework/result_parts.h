#pragma once
// The parts every result form is built from: the patient and hospital panels,
// the staff rows, the zip row and the result date.
#include "platform/ui/date_picker.h"
#include "results/framework/name_style.h"
#include "results/framework/patient_header.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace results {

// "Patient's Information", read-only.
class PatientPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit PatientPanel(QWidget* parent);
    void show(const PatientHeader& h);
    QLineEdit *txtLname, *txtFname, *txtMname, *txtBdate, *txtAge, *txtSex;
};

// "Hospital Information", read-only.
class HospitalPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit HospitalPanel(QWidget* parent);
    void show(const PatientHeader& h);
    // "Trans. Date" wide enough for a date with its time of day, and the
    // admission's date whole beside it.
    void fitTransDateWithTime();
    QLineEdit *txtRequestNum, *txtRoom, *txtTransDate, *txtIdNum, *txtHospNum, *txtAdmDate;
};

// How a staff row looks a doctor up: by the name box's or the code box's
// text, and which name it then writes.
struct StaffLookupRule {
    enum class Key { NameBox, CodeBox } key;
    NameStyle style;
    bool moveOn = false;          // the focus goes on after a hit
    bool moveOnMiss = false;      // and after a miss
    bool clearsWhenEmpty = false; // an empty code box empties the name box
    bool keepsCode = false;       // a hit's code is kept as the row's
};

// What a staff row does besides its two look-ups.
struct StaffRowOptions {
    bool capitals = false;    // the box Enter reads is typed in capitals
    bool drOnLoad = false;    // load() writes "DR. " before a name
    bool enterInCodeBox = false; // Enter in the code box runs the Enter rule, whichever box it reads
};

// A code box, its "..." button and a name box. The button and Enter in the
// box the Enter rule reads look the doctor up (code search mode 1), each by
// its own rule.
class StaffRow : public QObject {
public:
    StaffRow(QWidget* parent, const char* codeName, const char* buttonName, const char* nameName, StaffLookupRule buttonRule,
             StaffLookupRule enterRule, StaffRowOptions options = {});
    // Over boxes the form made and placed itself.
    StaffRow(QLineEdit* code, QPushButton* button, QLineEdit* name, StaffLookupRule buttonRule, StaffLookupRule enterRule,
             StaffRowOptions options = {});
    void set(const QString& code, const QString& name);
    // A stored doctor: the name as the options write it.
    void load(const QString& code, const QString& name);
    // What the last look-up kept, by a rule that keeps it.
    const QString& keptCode() const { return kept_; }
    void keep(const QString& code) { kept_ = code; }
    QLineEdit* code;
    QPushButton* button;
    QLineEdit* name;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchBoxes();
    void lookUp(const StaffLookupRule& rule);
    StaffLookupRule buttonRule_, enterRule_;
    StaffRowOptions options_;
    QString kept_;
};

// The zip code box, its "..." button and the town text. The button marks the
// search and moves the focus on; leaving the box looks the code up when it is
// not empty or marked, and keeps the focus there when it is not found.
class ZipRow : public QObject {
public:
    ZipRow(QWidget* parent);
    void show(const PatientHeader& h);
    QLineEdit* txtZipCode;
    QPushButton* cmdZip;
    QLineEdit* txtTown;
    // The button opens the whole list whatever the box holds.
    bool buttonListsAll = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check();
    bool searched_ = false;
};

// The read-only technician line beside a form's buttons: the current user at
// each opening; a stored result's form shows its saving user instead.
class TechnicianBox : public QLineEdit {
public:
    explicit TechnicianBox(QWidget* parent);
    void showCurrentUser();
};

// Letters typed into the box arrive in capitals, by the workstation's key rule.
void typedInCapitals(QWidget& box);

// The result date picker that takes any date up to today: a later one is
// refused and `refused` then puts back what the form wants it to show.
platform::ui::DatePicker* resultDateRefusingFuture(QWidget* parent, std::function<void(platform::ui::DatePicker&)> refused = {});

} // namespace results
