#include "results/framework/result_save.h"

#include "platform/core/date_text.h"
#include "platform/db/error.h"
#include "platform/ui/msg_box.h"
#include "session/session.h"

#include <QApplication>
#include <QCursor>

namespace results {

using platform::db::Connection;

QVariantList tailValues(const TailLayout& layout, const TailSource& source)
{
    QVariantList out;
    for (const TailSlot& slot : layout) {
        switch (slot.value) {
        case TailValue::Letter:
            out << slot.letter;
            break;
        case TailValue::Fellow:
            out << source.fellow;
            break;
        case TailValue::Technologist:
            out << source.technologist;
            break;
        case TailValue::Verifier:
            out << source.verifier;
            break;
        case TailValue::Reader:
            out << source.reader;
            break;
        case TailValue::Empty:
            out << QString();
            break;
        }
    }
    return out;
}

QString ResultSave::modeOf(Connection& c, const QString& table, const QString& requestNum)
{
    const auto rows = c.query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE RequestNum = ?").arg(table), {requestNum});
    return rows.first().text(0).toInt() > 0 ? QStringLiteral("1") : QStringLiteral("0");
}

namespace {

// Marks the first row a ward procedure returned, while it still waits: the
// status is part of the update's key, so of two saves at once only one marks it.
void markFirstWaiting(Connection& c, const platform::db::Rows& rows, QVariantMap fields)
{
    if (rows.empty() || rows.first().text(u"RecordStatus").trimmed() != QLatin1String("X"))
        return;
    QVariantMap key{{QStringLiteral("RecordStatus"), QStringLiteral("X")}};
    for (const QString& column : rows.keyColumns())
        key.insert(column, rows.first().value(column));
    fields.insert(QStringLiteral("RecordStatus"), QStringLiteral("W"));
    c.updateRow(rows.sourceTable(), key, fields);
}

// A first result moves the request and its ward copies from waiting ("X") to
// resulted ("W"); a revoked request ("R") stays revoked.
void markResulted(Connection& c, const QString& requestNum, const WardUpdate& w)
{
    c.execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'W' WHERE RequestNum = ? AND RequestStatus = 'X'"),
              {requestNum});
    const auto communication = c.call(QStringLiteral("Cardio..sp_checknursecommunicationfile"),
                                      {QStringLiteral("1"), w.patientType, w.department, w.examCode, w.communicationAdmission,
                                       w.wardRequestNum});
    markFirstWaiting(c, communication, {});
    const auto logBook = c.call(QStringLiteral("Cardio..sp_checknurselogbook"),
                                {QStringLiteral("1"), w.patientType, w.logBookAdmission, w.department, w.examCode, w.wardRequestNum});
    // The ward sees the result date as the form passed it: a date, or the picker's date and time.
    markFirstWaiting(c, logBook, {{QStringLiteral("ResultDate"), w.resultDate}, {QStringLiteral("ResultBy"), w.userCode}});
}

// Whether the request was cancelled or revoked ("R"), perhaps at another
// workstation since the form opened. The request's master row is held for
// the rest of the save first, so a cancel or revoke either finished before
// this reads it or waits for the save to end (and then finds it resulted).
bool withdrawn(Connection& c, const QString& requestNum)
{
    c.execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET RequestStatus = RequestStatus WHERE RequestNum = ?"), {requestNum});
    const auto master = c.query(QStringLiteral("SELECT RequestStatus FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {requestNum});
    return !master.empty() && master.first().text(u"RequestStatus").trimmed() == QLatin1String("R");
}

} // namespace

bool ResultSave::run(const ResultSaveContext& context, const ExamWriter& writeExamRow)
{
    Connection& c = *session::state().gConnection;
    const QString notSaved = QStringLiteral("Data Not Successfully Saved.");
    QString failure;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        platform::db::Transaction transaction(c);
        const LogBookCore& k = context.core;
        const QString requestNum = k.requestNum.trimmed();
        if (withdrawn(c, requestNum)) {
            failure = notSaved + QStringLiteral("\nThe request has been cancelled or revoked; its result is not filed.");
        } else {
            QVariantList args{modeOf(c, QStringLiteral("Cardio..tbHrtLogBook"), requestNum),
                              k.hospNum.trimmed(),
                              k.idNum.trimmed(),
                              requestNum,
                              k.examCode,
                              k.transDate,
                              k.resultDate,
                              k.patientType,
                              k.userCode,
                              k.doctorId,
                              k.formType.trimmed(),
                              k.readerId};
            args << context.tail;
            c.call(QStringLiteral("Cardio..sp_hrtaddlogbook"), args);
            writeExamRow(c);
            if (!context.showRecord)
                markResulted(c, requestNum, context.ward);
            transaction.commit();
        }
    } catch (const platform::db::DbError& e) {
        failure = platform::ui::withReason(notSaved, e);
    } catch (const std::exception& e) {
        failure = notSaved + QLatin1Char('\n') + QString::fromUtf8(e.what());
    }
    QApplication::restoreOverrideCursor();
    if (failure.isEmpty())
        return true;
    platform::ui::msgBox(failure, platform::ui::vbOKOnly, QStringLiteral("Message"));
    return false;
}

} // namespace results
