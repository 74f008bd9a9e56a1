/*
 * Collects a date range, a patient type and a section, and opens the daily transaction report with
 * them as parameters. The constructor builds the form and fills the section list from a stored
 * procedure. The section handler stores its code as soon as an entry is picked, while
 * cmdPrint_Click reads the radio buttons and dates only when printing.
 */
#include "session/frm_report_date.h"

#include "platform/core/date_text.h"
#include "platform/db/error.h"
#include "platform/report/report_template.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/msg_box.h"
#include "session/frm_date_entry.h"
#include "session/report_service.h"
#include "session/session.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace session {

frmReportDate::frmReportDate(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmReportDate"));
    setWindowTitle(QStringLiteral("Transaction Report"));
    // The widget deletes itself when closed, so it must be created with new, and a plain pointer
    // to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* grid = new QGridLayout(this);
    auto* heading = new QLabel(QStringLiteral("Transaction  Report "), this);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    heading->setFont(f);
    grid->addWidget(heading, 0, 0, 1, 4, Qt::AlignHCenter);

    addReportDateRange(grid, 1, this, dtpStartDate, dtpEndDate, "dtpStartDate", "dtpEndDate");

    grid->addWidget(new QLabel(QStringLiteral("Patient Type"), this), 2, 0);
    auto* types = new QButtonGroup(this);
    const char* captions[] = {"In-Patient", "Out Patient"};
    for (int i = 0; i < 2; ++i) {
        optPatientType[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        optPatientType[i]->setObjectName(QStringLiteral("optPatientType_%1").arg(i));
        // The button ids equal the array indexes: 0 is in-patient and 1 is out-patient, as
        // cmdPrint_Click expects.
        types->addButton(optPatientType[i], i);
        grid->addWidget(optPatientType[i], 2, 1 + i);
    }

    cboSection = new QComboBox(this);
    cboSection->setObjectName(QStringLiteral("cboSection"));
    cboSection->setPlaceholderText(QStringLiteral("SECTION NAME"));
    grid->addWidget(platform::ui::captionLabel(this, QStringLiteral("Section Name"), cboSection), 3, 0);
    grid->addWidget(cboSection, 3, 1, 1, 3);

    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    grid->addWidget(cmdPrint, 4, 2);
    grid->addWidget(cmdCancel, 4, 3);

    connect(cmdPrint, &QPushButton::clicked, this, &frmReportDate::cmdPrint_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    // A code of two characters keeps the blank that follows it.
    connect(cboSection, &QComboBox::activated, this, [this](int) { sectionCode_ = cboSection->currentText().left(3); });

    // A database error is reported here and goes no further, so the window still opens.
    try {
        const auto rows = userConnection().call(QStringLiteral("spHrt_ListSection"));
        for (int i = 0; i < rows.size(); ++i) {
            // The ID has to come first, because the pick handler cuts the first three characters
            // back out: "123 - X" gives "123", and "12 - X" gives "12" with its blank.
            cboSection->addItem(rows[i].text(u"SectionID") + QStringLiteral(" - ") + rows[i].text(u"SectionName"));
            sectionCode_ = rows[i].text(u"SectionID");
        }
    } catch (const platform::db::DbError& e) {
        platform::ui::msgBox(QStringLiteral("ERROR : ") + e.description(), platform::ui::vbCritical);
    }
    // Adding the first item selects it, so the selection is cleared to bring the placeholder back.
    // The activated signal answers only to the user, so this does not run the pick handler.
    cboSection->setCurrentIndex(-1);
}

void frmReportDate::cmdPrint_Click()
{
    if (optPatientType[0]->isChecked())
        patientType_ = QStringLiteral("I");
    else if (optPatientType[1]->isChecked())
        patientType_ = QStringLiteral("O");
    const QString start = platform::toMdy(dtpStartDate->date());
    const QString end = platform::toMdy(dtpEndDate->date());
    // The parameters are a plain list, so their order has to match the report: patient type,
    // start, end, section.
    OpenReport(platform::report::reportPath(QStringLiteral("DailyTransactionBySection.RPT")), {patientType_, start, end, sectionCode_});
    ShowReport(false, QStringLiteral("Daily Transaction By Section Report"), false);
}

} // namespace session
