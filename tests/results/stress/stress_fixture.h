#pragma once
// One charged treadmill request (Q1 of patient H1, visit V1) with its ward
// copies waiting, and a form opened on it as the dispatch opens it.
#include "platform/db/procedures.h"
#include "platform/report/report.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_form_interface.h"
#include "results/stress/stress_forms.h"
#include "support/call_recorder.h"
#include "support/workstation.h"

#include <QApplication>
#include <functional>
#include <gtest/gtest.h>

namespace stress_test {

inline void seedTreadmillRequest(platform::db::Connection& db, const QString& letter)
{
    results_test::seedRequest(db);
    db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('TM01', 'TREADMILL STRESS TEST', ?)", {letter});
    db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'TM01', FormType = ?", {letter});
    db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'TM01'");
    db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'TM01'");
}

// A charged request of the form's letter, the templates of the source tree,
// and the form opened from the registry; `script` drives it as a person does.
template <class Form>
class FormTest : public ::testing::TestWithParam<support::Backend> {
protected:
    FormTest(const QString& letter, QString formName) : ws(support::onBackend(GetParam())), formName_(std::move(formName))
    {
        seedTreadmillRequest(ws.db(), letter);
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        results::installStressForms();
    }
    ~FormTest() override { platform::report::setReportsFolder({}); }

    void open(bool showRecord, std::function<void(Form&)> script)
    {
        ws.onModal(formName_, [script](QWidget* w) {
            auto& form = static_cast<Form&>(*w);
            form.show();
            QApplication::setActiveWindow(&form);
            script(form);
            const int open = form.isVisible();
            form.close();
            return open;
        });
        auto form = results::ResultForms::make(formName_);
        ASSERT_NE(form, nullptr);
        results::openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", "Q1"});
    }

    support::Workstation ws;

private:
    QString formName_;
};

} // namespace stress_test
