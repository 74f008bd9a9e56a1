#pragma once
// The bookkeeping every result save shares: the log-book row, the exam's own
// row and, for a first result, the request's status and the wards' copies,
// in one transaction on the shared connection.
#include "platform/db/connection.h"

#include <QVariant>
#include <QVector>
#include <functional>
#include <stdexcept>

namespace results {

// What a form sends after the eleven core values of the log book.
enum class TailValue { Letter, Fellow, Technologist, Verifier, Reader, Empty };
struct TailSlot {
    TailValue value;
    QString letter = {}; // for TailValue::Letter only
};
using TailLayout = QVector<TailSlot>;

// The values a form's tail slots take.
struct TailSource {
    QString fellow, technologist, verifier;
    QString reader = {}; // the form's Reader value, which only a form that keeps one sets
};
QVariantList tailValues(const TailLayout& layout, const TailSource& source);

struct LogBookCore {
    QString hospNum, idNum, requestNum, examCode, transDate;
    QVariant resultDate; // a QDate or QDateTime
    QString patientType, userCode, doctorId, formType, readerId;
};

struct WardUpdate {
    QString patientType, department, examCode;
    QString communicationAdmission; // PatIdNum as set
    QString logBookAdmission;       // the admission box's text
    QString wardRequestNum;
    QVariant resultDate; // a QDate, or a QDateTime kept with its time of day
    QString userCode;
};

struct ResultSaveContext {
    LogBookCore core;
    QVariantList tail;
    bool showRecord = false;
    // A new result's opening found the request's log-book row there already,
    // or saved it itself; the forms of a combined request count from the
    // chooser's opening and its forms' saves.
    bool logBookKnown = false;
    WardUpdate ward;
};

// Thrown by an exam's writer that refuses the save for a reason of the
// form's own; its text is the refusal's second line.
class SaveRefused : public std::runtime_error {
public:
    explicit SaveRefused(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

class ResultSave {
public:
    using ExamWriter = std::function<void(platform::db::Connection&)>;
    // Runs the whole save; a failure anywhere rolls everything back and
    // says "Data Not Successfully Saved." with the reason on a second line.
    // A request cancelled or revoked meanwhile is refused so, writing nothing,
    // as is a new result whose request another workstation resulted meanwhile.
    // True when committed.
    static bool run(const ResultSaveContext& context, const ExamWriter& writeExamRow);
    // '1' when the table has a row for the request, else '0'.
    static QString modeOf(platform::db::Connection& c, const QString& table, const QString& requestNum);
};

} // namespace results
