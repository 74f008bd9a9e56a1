/*
 * Builds the entry form for a cardiac event recording, ties its boxes to the columns of the stored
 * study and gathers the values for the printed report. The constructor does most of the work in
 * one order: widgets first, then change marking, tab order and the bindings on study_. The chosen
 * recorder travels as a code from "1" to "3", which deviceCode() makes for both saving and
 * printing and the "devices" binding turns back into a checked button.
 */
#include "results/ambulatory/frm_cardiac.h"

#include "platform/ui/form_layout.h"
#include "results/framework/older_report_print.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_cardiac_event.h"
#include "session/session.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace results {

frmCardiac::frmCardiac(QWidget* parent)
    : AmbulatoryForm(QStringLiteral("frmCardiac"), QStringLiteral("Cardiac Event Recording"), server::exam::cardiacEventWriter(), parent)
{
    auto* result = new QGroupBox(QStringLiteral("Result"), this);
    result->setObjectName(QStringLiteral("fraResult"));
    // Three columns: the indications span the first two with the medications beside them, and
    // below sit the devices, the times and the interpretation, one to a column.
    auto* grid = new QGridLayout(result);
    // The boxes are made before their captions because captionLabel takes the box it belongs to.
    txtIndications = multiLineBox(result, "txtIndications", 4);
    txtMedications = multiLineBox(result, "txtMedications", 4);
    grid->addWidget(platform::ui::captionLabel(result, QStringLiteral("Indications/Symptoms"), txtIndications), 0, 0, 1, 2);
    grid->addWidget(txtIndications, 1, 0, 1, 2);
    grid->addWidget(platform::ui::captionLabel(result, QStringLiteral("Medications"), txtMedications), 0, 2);
    grid->addWidget(txtMedications, 1, 2);

    auto* devices = new QVBoxLayout;
    devices->addWidget(new QLabel(QStringLiteral("Devices :"), result));
    // The position in this list is what gets stored: "Rhythm Card" has index 1 and is saved as
    // "2". Reordering the names would change what rows already saved mean.
    const QStringList models{QStringLiteral("King of Hearts"), QStringLiteral("Rhythm Card"), QStringLiteral("Heart Watch")};
    for (int i = 0; i < 3; ++i) {
        // The three buttons share one parent, so Qt keeps at most one of them checked.
        optDevice[i] = new QRadioButton(models[i], result);
        optDevice[i]->setObjectName(QStringLiteral("optDevice_%1").arg(i));
        devices->addWidget(optDevice[i]);
    }
    devices->addStretch();
    grid->addLayout(devices, 2, 0);

    auto* times = new QGridLayout;
    txtStartTime = platform::ui::labelledBox(result, times, 0, 1, "txtStartTime", QStringLiteral("Start Time"));
    txtHookUpDate = platform::ui::labelledBox(result, times, 1, 1, "txtHookUpDate", QStringLiteral("Hook-Up Date"));
    txtRecordNo = platform::ui::labelledBox(result, times, 2, 1, "txtRecordNo", QStringLiteral("Recorder No."));
    // The width comes from a box of the hospital panel, which the base class must have made before
    // this body runs.
    for (QLineEdit* box : {txtStartTime, txtHookUpDate, txtRecordNo})
        box->setMinimumWidth(hospital->txtTransDate->minimumWidth());
    // An empty fourth row takes the spare height and keeps the three boxes at the top, as the
    // stretch does for the devices.
    times->setRowStretch(3, 1);
    grid->addLayout(times, 2, 1);

    txtInterpret = multiLineBox(result, "txtInterpret", 7);
    auto* interpretation = new QVBoxLayout;
    interpretation->addWidget(platform::ui::captionLabel(result, QStringLiteral("Interpretation"), txtInterpret));
    interpretation->addWidget(txtInterpret);
    grid->addLayout(interpretation, 2, 2);
    grid->setColumnStretch(2, 1);
    setResultArea(result);

    // These three loops reach each result widget of the form. A new one needs a place here, in the
    // tab order and among the bindings.
    for (QTextEdit* box : {txtIndications, txtMedications, txtInterpret}) {
        marksChange(box);
        entersThenMovesOn(box);
    }
    for (QLineEdit* box : {txtStartTime, txtHookUpDate, txtRecordNo})
        marksChange(box);
    for (QRadioButton* button : optDevice)
        marksChange(button);

    // The result panel first, then the buttons, the exam, the hospital and the patient.
    const QList<QWidget*> order{txtIndications,
                                txtMedications,
                                optDevice[0],
                                optDevice[1],
                                optDevice[2],
                                txtStartTime,
                                txtHookUpDate,
                                txtRecordNo,
                                txtInterpret,
                                cmdSavePrint,
                                cmdSave,
                                cmdIgnore,
                                cmdExit,
                                reader->name,
                                reader->button,
                                txtExamName,
                                doctor->name,
                                txtResultDate,
                                doctor->button,
                                hospital->txtTransDate,
                                hospital->txtRequestNum,
                                hospital->txtRoom,
                                hospital->txtAdmDate,
                                hospital->txtIdNum,
                                hospital->txtHospNum,
                                patient->txtLname,
                                patient->txtFname,
                                patient->txtMname,
                                patient->txtBdate,
                                patient->txtAge,
                                patient->txtSex};
    // Each call links a widget to the one before it, so the loop starts at 1 and the 31 widgets
    // take 30 calls. The pairs must be made in list order for the chain to hold.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    study_.bind(QStringLiteral("Indication"), txtIndications);
    study_.bind(QStringLiteral("Medication"), txtMedications);
    // Three buttons stand for one column, so this binding takes a reader and a setter instead of a
    // single box.
    study_.bind(QStringLiteral("devices"), [this] { return QVariant(deviceCode()); },
                [this](const QVariant& v) {
                    // Compared as text, so a column that arrives as the number 2 or as the string
                    // "2" checks the second button alike.
                    const QString code = v.toString();
                    for (int i = 0; i < 3; ++i)
                        if (code == QString::number(i + 1))
                            optDevice[i]->setChecked(true);
                });
    study_.bind(QStringLiteral("Start"), txtStartTime);
    study_.bind(QStringLiteral("hook"), txtHookUpDate);
    study_.bind(QStringLiteral("recnum"), txtRecordNo);
    study_.bind(QStringLiteral("Interpret"), txtInterpret);
}

// The inverse of the "devices" setter: index plus one, so the third button gives "3".
QString frmCardiac::deviceCode() const
{
    for (int i = 0; i < 3; ++i)
        if (optDevice[i]->isChecked())
            return QString::number(i + 1);
    return {};
}

QWidget* frmCardiac::activationBox() const { return txtIndications; }

// A new result starts with the hook-up date filled from the text passed in; the start time is left
// for the user.
void frmCardiac::showNewResult(const QString& now) { txtHookUpDate->setText(now); }

// The values come from the boxes as they stand, not from the stored row. They are passed by
// position, so their order must stay in step with the procedure's parameters. A current user must
// be set in the session, since its name is read without a check.
PrintPlan frmCardiac::reportPlan() const
{
    // Read once because the code goes out twice, as the third and the sixteenth value.
    const QString device = deviceCode();
    return olderReportPlan(QStringLiteral("Cardio..sp_hrtaddcard_rep"),
                           {txtIndications->toPlainText(), txtMedications->toPlainText(), device, txtStartTime->text(), txtHookUpDate->text(),
                            txtRecordNo->text(), txtInterpret->toPlainText(), hospital->txtTransDate->text(), patientName(),
                            hospital->txtIdNum->text(), patient->txtAge->text(), patient->txtSex->text(), doctor->name->text(),
                            reader->name->text(), session::state().gCurrentUser->employeename(), device},
                           QStringLiteral("card_rep.rpt"));
}

} // namespace results
