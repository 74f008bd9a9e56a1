#pragma once
// The log-book service: a request's result header read from its log-book row
// (a stored result) or its master row (a new one), the package tests and the
// already-charged warning. Each search first empties every property it
// derives from a row, so nothing of an earlier request carries over.
#include "hospital/outside_objects.h"
#include "platform/db/rows.h"

#include <QString>
#include <optional>

namespace results {

class clsLogBook {
public:
    QString Technologist;
    QString DoctorTitle;
    QString NurseRequestNum;
    QString PatientType;
    QString UserID;
    QString FormType;
    QString Technician;
    QString CardioFellow;
    QString CardioFellowID;
    QString Reader;
    QString ReaderID;
    QString Doctor;
    QString DoctorID;
    QString ExamName;
    QString ExamCode;
    QString ResultDate;
    QString TransDate;
    QString RequestNum;

    // True when the request has a log-book row; the header is loaded from it.
    bool SearchHeartLogBook(const QString& strRequestNumber);
    // True when the request has a master row; the header is loaded from it
    // with the server's date as the result date.
    bool SearchHeartMaster(const QString& strRequestNumber);
    // True when the request's exam (in the master rows, else the log book) is a package.
    bool isExamPackage(const QString& strRequestNumber, bool blnMaster);
    // The package's exams; nothing when it has none.
    std::optional<platform::db::Rows> ShowExamPackage(const QString& strHSExamID);
    // The official receipt's date "mm/dd/yyyy", empty when there is none.
    QString GetTransDate(const QString& strRefNum1);
    // Warns ("WARNING!") when the admission already carries a charge of the
    // item under that revenue code; never stops the caller.
    void WarningAlreadyCharge(const QString& strIDNumber, const QString& strRevenueID, const QString& strExamID,
                              const QString& strExam);

private:
    void clearDerived();
    void readExam(const QString& examCode, bool takeFormType);
    void readRequestingDoctor(const QString& doctorId);
};

// The program's one shared instance.
clsLogBook& sharedLogBook();

// The doctor of that code as the code search has it, by the exact code only.
std::optional<hospital::DoctorEntry> findDoctor(const QString& code);

// The user of that employee code named as a technician signs; empty when
// the code is not on file.
QString technicianName(const QString& userId);

} // namespace results
