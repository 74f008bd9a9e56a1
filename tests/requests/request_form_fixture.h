/*
 * Seeds a database behind a Workstation and lets tests open the two request forms on it and type
 * into their grids. The forms are single shared instances that outlive a test, so TearDown has to
 * quiet them before the workstation goes. A test adds its ward or cash rows first, builds the
 * inputs with inPatient, outPatient or walkIn, and hands them to openIn or openOut, which load
 * from the seeded tables. Ward and cash rows added after the opening would not be part of that
 * load.
 */
#pragma once
// A workstation with one in-patient, one out-patient visit and one walk-in,
// the catalogue they are charged from, and the two request forms closed
// again after each test.
#include "platform/report/report.h"
#include "platform/ui/charge_grid.h"
#include "requests/frm_list_patient.h"
#include "requests/frm_out_request.h"
#include "requests/frm_request.h"
#include "requests/request_forms.h"
#include "support/grid_typing.h"
#include "support/workstation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace support {

// The parameter is the database backend, so a suite runs once for each backend it is instantiated
// with. A derived fixture calls this SetUp first, because ws does not exist before it.
class RequestFormTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        ws = std::make_unique<Workstation>(onBackend(GetParam()));
        auto& c = ws->db();
        const QDateTime admitted(QDate(2024, 3, 4), QTime(9, 30));
        for (const char* id : {"HS", "MD", "HP", "HK"})
            c.execute(QStringLiteral("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, HSActive) VALUES (?, ?, 'Y')"),
                      {QString::fromLatin1(id), QString::fromLatin1(id)});
        // The one revenue code seeded with HSActive 'N'.
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, HSActive) VALUES ('LB', 'LAB', 'N')"));
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES "
                                 "('D01', 'SANTOS', 'JUAN', 'M'), ('D02', 'CRUZ', 'ANA', 'B')"));
        // Class C leads to RateC, so an ECG costs 300. Class Z has no rate column and serves the
        // case where no price can be found.
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoRoom (RoomID, RoomClassID) VALUES ('R101', 'C'), ('R900', 'Z')"));
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoCompany (AccountNum, Company) VALUES ('ACC1', 'ACME CORP')"));
        // H002 is the senior citizen, which makes the out-patient form show its senior frame for
        // visit V001.
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, SeniorCitizen) "
                                 "VALUES ('H001', 'DELA PENA', 'MARIA', 'LUZ', ?, 'F', 0), ('H002', 'REYES', 'JOSE', 'P', ?, 'M', 1)"),
                  {QDateTime(QDate(1970, 2, 3), QTime(0, 0)), QDateTime(QDate(1950, 6, 7), QTime(0, 0))});
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID, AccountNum, AttendingDr1, Age) "
                                 "VALUES ('A001', 'H001', ?, 'R101', 'ACC1', 'D01', '54')"),
                  {admitted});
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatientHistory (IdNum, Weight, Height) VALUES ('A001', '61', '158')"));
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate, AccountNum, AttendingDr1) "
                                 "VALUES ('V001', 'H002', ?, 'ACC1', 'D02')"),
                  {admitted});
        // A walk-in has no row in tbMaster; the hospital number W001 also serves as the visit's
        // id.
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, MiddleName, Age, Sex) "
                                 "VALUES ('W001', 'LIM', 'ROSA', 'T', '33', 'F')"));
        // Rates A to H of each exam: 100, 200 … 800 (ECG) and 1000 … 8000 (echo).
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, RateB, RateC, RateD, RateE, "
                                 "RateF, RateG, RateH, FixRate) VALUES "
                                 "('E1', 'ECG 12 LEADS', 'A', 100, 200, 300, 400, 500, 600, 700, 800, 'Y'), "
                                 "('E2', '2D ECHO', 'B', 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 'N')"));
    }

    void TearDown() override
    {
        // The casts give both elements the same pointer type, which the braced list needs.
        for (requests::RequestFormBase* form : {static_cast<requests::RequestFormBase*>(&requests::frmRequest::instance()),
                                                static_cast<requests::RequestFormBase*>(&requests::frmOutRequest::instance())}) {
            // A hidden form's timer would tick into the next test.
            form->Timer1->stop();
            form->hide();
        }
        requests::frmListPatient::instance().hide();
        // Tests may put in look-ups that capture the test object. Left in place they would be
        // called after that object is gone; the same holds for the printer factory below.
        requests::lookUpFunctions() = requests::standardLookUps();
        platform::report::setReportsFolder({});
        platform::report::setPrinterFactory(nullptr);
        // Comes last, when the timers are stopped and the forms hidden, so that no form is still
        // at work on it.
        ws.reset();
    }

    // A ward's request waiting for the department.
    void wardRequest(const QString& requestNum, const QString& idNum, const QString& patientType, const QString& item,
                     const QString& quantity, const QString& amount, const QString& doctor = QStringLiteral("D02"))
    {
        // The last digit of the request number becomes the minute, so "N2" is dated 10:02. An
        // empty doctor is stored as NULL, not as an empty text.
        ws->db().execute(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, RevenueID, ItemID, RequestDate, "
                                        "RecordStatus, PatientType, Quantity, Amount, DoctorID) VALUES (?, ?, 'HS', ?, ?, 'W', ?, ?, ?, ?)"),
                         {requestNum, idNum, item, QDateTime(QDate(2024, 3, 4), QTime(10, requestNum.right(1).toInt())), patientType,
                          quantity, amount, doctor.isEmpty() ? QVariant() : QVariant(doctor)});
    }

    // A line of a paid cash assessment.
    void paidLine(const QString& orNum, int line, const QString& revenue, const QString& item, const QString& quantity,
                  const QString& amount)
    {
        // The amount is that of the whole line, not of one item. The patient is fixed as W001, and
        // the line number doubles as the minute, so it must stay below 60.
        ws->db().execute(QStringLiteral("INSERT INTO Cardio..tbHrtCashAssessment (AssessNum, RequestNum, IdNum, HospNum, PatientName, "
                                        "TransDate, ItemID, RevenueID, Quantity, Amount, ORNum) VALUES ('AS1', ?, 'W001', 'W001', "
                                        "'LIM, ROSA T', ?, ?, ?, ?, ?, ?)"),
                         {QString::number(line), QDateTime(QDate(2024, 3, 4), QTime(8, line)), item, revenue, quantity, amount, orNum});
    }

    // This form finds its patient by PatIdNum and PatientType, where the out-patient form uses
    // Idnumber. With nurse set, the ward's waiting requests are loaded as rows.
    static requests::RequestInputs inPatient(const QString& idNum, bool nurse = false)
    {
        requests::RequestInputs in;
        in.PatIdNum = idNum;
        in.PatientType = QStringLiteral("I");
        in.NurseCommnunication = nurse;
        return in;
    }
    static requests::RequestInputs outPatient(const QString& idNum, bool nurse = false)
    {
        requests::RequestInputs in;
        in.Idnumber = idNum;
        in.NurseCommnunication = nurse;
        return in;
    }
    static requests::RequestInputs walkIn(const QString& hospNum, const QString& orNum)
    {
        requests::RequestInputs in;
        in.Idnumber = hospNum;
        in.CashBasis = true;
        in.CashOrNum = orNum;
        // Not the total the form shows: that is summed from the paid lines, and is .00 when there
        // are none.
        in.CashPrice = 450;
        return in;
    }

    // Opens the form modeless, as the nurse road and the out-patient list do.
    requests::frmRequest& openIn(const requests::RequestInputs& inputs)
    {
        // EXPECT, because ASSERT cannot be used in a function that returns a value. The reference
        // is to the shared form, so one kept from an earlier opening shows the new patient after
        // the next.
        EXPECT_TRUE(requests::showInPatientRequest(inputs, {false, 1180}));
        return requests::frmRequest::instance();
    }
    requests::frmOutRequest& openOut(const requests::RequestInputs& inputs)
    {
        EXPECT_TRUE(requests::showOutPatientRequest(inputs, {false, 1180}));
        return requests::frmOutRequest::instance();
    }

    // Types into the row's cell, as the clerk does, and leaves its box open.
    static QWidget* typeKeys(requests::RequestFormBase& form, int row, int col, const QString& text)
    {
        return typeIntoCell(*form.grdInput, row, col, text);
    }
    // Types into the row's cell and presses Enter, as the clerk does.
    static void typeCell(requests::RequestFormBase& form, int row, int col, const QString& text)
    {
        // Enter goes to the editor box that typeKeys returns, not to the grid.
        QTest::keyClick(typeKeys(form, row, col, text), Qt::Key_Return);
    }
    static void typeCode(requests::RequestFormBase& form, int row, const QString& code)
    {
        typeCell(form, row, requests::col::Code, code);
    }

    // The texts of a grid row, columns 1 to 8.
    static QStringList rowTexts(const requests::RequestFormBase& form, int row)
    {
        // The list starts at column 1, so index 5 holds column 6.
        QStringList out;
        for (int c = 1; c <= 8; ++c)
            out << form.grdInput->TextMatrix(row, c);
        return out;
    }

    // Prints go to a PDF in the test's own folder, and each report previewed
    // is listed in `printed_`; the tear-down puts printing back.
    void capturePrints()
    {
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        // Captures this, so it must not outlive the test; TearDown takes it out. Each call makes a
        // new printer on the same slip.pdf.
        platform::report::setPrinterFactory([this] {
            auto p = std::make_unique<QPrinter>();
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(dir_.filePath(QStringLiteral("slip.pdf")));
            return p;
        });
        ws->onModal(QStringLiteral("frmReportViewer"), [this](QWidget*) {
            printed_ << ws->session().gReport->name();
            // Returning at once stands for a closed preview, so printing goes on without a window
            // waiting for a user.
            return 0;
        });
    }

    // Made in SetUp and dropped in TearDown, so it is null in a constructor or destructor of a
    // derived fixture.
    std::unique_ptr<Workstation> ws;
    QTemporaryDir dir_;
    QStringList printed_;
};

} // namespace support
