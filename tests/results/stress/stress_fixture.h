#pragma once
// One charged treadmill request (Q1 of patient H1, visit V1) with its ward copies waiting.
#include "platform/db/procedures.h"
#include "results/framework/result_fixture.h"

namespace stress_test {

inline void seedTreadmillRequest(platform::db::Connection& db, const QString& letter)
{
    results_test::seedRequest(db);
    db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('TM01', 'TREADMILL STRESS TEST', ?)", {letter});
    db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'TM01', FormType = ?", {letter});
    db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'TM01'");
    db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'TM01'");
}

// Records the arguments of every call of a procedure while it lives.
class CallRecorder {
public:
    explicit CallRecorder(QString name) : name_(std::move(name)), real_(*platform::db::findProcedure(name_))
    {
        platform::db::registerProcedure(name_, [this](platform::db::Connection& c, const QVariantList& a) {
            calls.append(a);
            return real_(c, a);
        });
    }
    ~CallRecorder() { platform::db::registerProcedure(name_, real_); }
    CallRecorder(const CallRecorder&) = delete;
    CallRecorder& operator=(const CallRecorder&) = delete;
    QList<QVariantList> calls;

private:
    QString name_;
    platform::db::Procedure real_;
};

} // namespace stress_test
