/*
 * Prepares the workstation, database rows and scripted patient search that the ward request tests
 * share, and gives them short calls for working the form. SetUp fills the tables and places the
 * search in the session before a form exists. A test then calls open, loadPatient and type in that
 * order, and reads the result through cell, at and logLines. Changing section->picked between
 * loads switches the in-patient that the next search returns.
 */
#pragma once
// A workstation with a confined patient, out-patient visits, drugs and
// supplies at the two stock locations, dosage codes, and a section search
// whose in-patient list answers by script.
#include "pharmacy/ward_request_form.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_cell_editor.h"
#include "support/workstation.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace support {

// The in-patient list: picks `picked` unless it is empty.
class ScriptedSectionSearch : public hospital::clsOrbicle {
public:
    void Initialize_Classes() override {}
    bool SearchListing(const QString&, int, bool) override { return false; }
    // Notes the typed name before deciding, so a test can read it even when the search fails. Only
    // the in-patient list answers, and a failed search leaves Inpatient as it was.
    bool PatientListing(const QString& lastName, int list, bool) override
    {
        typed = lastName;
        if (list != kInpatients || picked.Idnumber.isEmpty())
            return false;
        Inpatient = picked;
        return true;
    }
    bool FileNumFound(const QString&) override { return false; }

    hospital::InpatientEntry picked;
    QString typed;
};

class WardRequestTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        ws = std::make_unique<Workstation>(onBackend(GetParam()));
        auto& c = ws->db();
        const QDateTime admitted(QDate(2024, 3, 4), QTime(9, 30));
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D01', 'SANTOS', 'JUAN', 'M')"));
        // REYES has an empty CivilStatus, which the out-patient search is expected to return as 1.
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, CivilStatus, SeniorCitizen) VALUES "
                                 "('H001', 'DELA PENA', 'MARIA', 'LUZ', 'F', '2', 0), ('H002', 'REYES', 'JOSE', 'P', 'M', '', 0), "
                                 "('H003', 'REYNA', 'ANA', 'B', 'F', '1', 0)"));
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, AttendingDr1) VALUES ('A001', 'H001', ?, 'D01'), "
                                 "('A002', 'H003', ?, NULL)"),
                  {admitted, admitted});
        // V001 has no status and counts as current; V002 is revoked by an R with a trailing blank.
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate, OPDStatus) VALUES "
                                 "('V001', 'H002', ?, NULL), ('V002', 'H003', ?, 'R ')"),
                  {admitted, admitted});
        c.execute(QStringLiteral("INSERT INTO Inventory..tbInvMaster (ItemID, ItemName, IsDrug, Inactive) VALUES "
                                 "('101', 'PARACETAMOL 500MG', 1, 0), ('102', 'AMOXICILLIN 250MG', 1, 0), ('103', 'OLD SYRUP', 1, 1), "
                                 "('201', 'GAUZE PAD', 0, 0)"));
        // Location 20 holds the drugs and 21 the supply item, each with an in-patient and an
        // out-patient price: four of 201 cost 32 for the one and 40 for the other.
        c.execute(QStringLiteral("INSERT INTO Inventory..tbInvLocation (LocationID, ItemID, SellingPriceIn, SellingPriceOut) VALUES "
                                 "('20', '101', 12.5, 15), ('20', '102', 30, 35), ('20', '103', 5, 5), ('21', '201', 8, 10)"));
        // Frequency becomes the default Quantity, so TID fills in 3 and OD fills in 1.
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoDosage (DosageID, Dosage, Frequency) VALUES ('TID', 'THREE TIMES A DAY', '3'), "
                                 "('OD', 'ONCE A DAY', '1')"));
        // A fixed server time lets the tests compare RequestDate to the second.
        c.pinServerClock(QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9)));
        section = std::make_shared<ScriptedSectionSearch>();
        section->picked = {QStringLiteral("H001"), QStringLiteral("A001"), QStringLiteral("DELA PENA"), QStringLiteral("MARIA"),
                           QStringLiteral("LUZ"), QStringLiteral("C")};
        // The session and the fixture share one object, so a later change to section->picked needs
        // no new assignment here.
        ws->session().gSectionSearch = section;
    }

    void TearDown() override
    {
        // The form goes first, while the workstation it works with still exists.
        form.reset();
        ws.reset();
    }

    // Replaces a form opened earlier. The new one is built before the old one is destroyed, so
    // both exist for a moment.
    pharmacy::WardRequestForm& open(const pharmacy::WardSetting& setting)
    {
        form = std::make_unique<pharmacy::WardRequestForm>(setting);
        form->show();
        return *form;
    }

    void loadPatient(bool outPatient = false, const QString& typed = QString())
    {
        (outPatient ? form->optType1 : form->optType2)->setChecked(true);
        // Selecting all makes typed text replace the old name; with nothing typed, Enter searches
        // with what the box already holds.
        form->txtPname->selectAll();
        form->txtPname->setFocus();
        if (!typed.isEmpty())
            QTest::keyClicks(form->txtPname, typed);
        QTest::keyClick(form->txtPname, Qt::Key_Return);
    }

    // Types into the grid's editor and finishes with Enter.
    void type(const QString& text)
    {
        if (!text.isEmpty())
            QTest::keyClicks(form->txtEntry, text);
        QTest::keyClick(form->txtEntry, Qt::Key_Return);
    }

    QString cell(int row, int col) const { return form->mshflexEntry->TextMatrix(row, col); }
    // Column as x and row as y, the reverse of the argument order of cell.
    QPoint at() const { return QPoint(form->mshflexEntry->Col(), form->mshflexEntry->Row()); }

    qint64 logLines() { return ws->db().query(QStringLiteral("SELECT COUNT(*) AS n FROM Station..tbNurseLogBook")).first().integer(u"n"); }

    std::unique_ptr<Workstation> ws;
    std::shared_ptr<ScriptedSectionSearch> section;
    std::unique_ptr<pharmacy::WardRequestForm> form;
};

} // namespace support
