/*
 * Adds one interpretation box beneath the package frame and ties it, with the result date, to a
 * writer through study_. The two bindings made in the constructor serve both directions:
 * ShowExamRecord loads a stored row through them and writeExamRow saves through them. Printing
 * takes its values from the form instead of reading the row again. The last function registers the
 * package forms under their names, so it has to run before a form is looked up by name.
 */
#include "results/packages/frm_add_hemodynamic.h"

#include "platform/report/report_template.h"
#include "platform/ui/modal.h"
#include "platform/ui/rich_text_box.h"
#include "results/framework/result_parts.h"
#include "results/packages/frm_add_2d_echo.h"
#include "server/exam_tables/exam_packages.h"
#include "session/report_service.h"
#include "session/session.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace results {

namespace {
const QString kCaption = QStringLiteral("Hemodynamic Cardiovascular Laboratory");
} // namespace

frmAddHemodynamic::frmAddHemodynamic(QWidget* parent)
    : PackageForm({"frmAddHemodynamic", kCaption, QStringLiteral("Angiographer"), QStringLiteral("Cardio Fellow"), {{TailValue::Empty}}},
                  parent),
      study_(server::exam::hemodynamicWriter())
{
    fraInterpretation = new QGroupBox(QStringLiteral("Interpretation"), this);
    fraInterpretation->setObjectName(QStringLiteral("fraInterpretation"));
    rtfInterpretation = new platform::ui::RichTextBox(fraInterpretation);
    rtfInterpretation->setObjectName(QStringLiteral("rtfInterpretation"));
    rtfInterpretation->setAccessibleName(QStringLiteral("Interpretation"));
    // Tab moves on to the next control instead of putting a tab character into the text, so the
    // order set below works from the keyboard.
    rtfInterpretation->setTabChangesFocus(true);
    auto* box = new QVBoxLayout(fraInterpretation);
    box->addWidget(rtfInterpretation);
    body->addWidget(fraInterpretation);
    setTabOrder(cmdReader1, rtfInterpretation);
    resize(platform::ui::twipsToPixels(12000), platform::ui::twipsToPixels(8600));

    // The names given here are the columns that load and save go by, so a renamed column must be
    // changed here too.
    study_.bind(QStringLiteral("ResultDate"), txtResultDate);
    study_.bind(QStringLiteral("Interpretation"), rtfInterpretation);
}

void frmAddHemodynamic::ShowExamRecord()
{
    // The stored row is found by the log book's form letter, which for a
    // package exam is the package's.
    const auto rows = session::state().gConnection->call(QStringLiteral("Cardio..sp_hrtsearchresult"),
                                                         {kept_.formType.trimmed(), requestNum_.trimmed()});
    // A request without a stored row leaves the form as it stands; of several rows, the first is
    // taken.
    if (!rows.empty())
        study_.load(rows.first());
}

void frmAddHemodynamic::writeExamRow(platform::db::Connection& c)
{
    // The save runs on the connection handed in, not on the session's, so it belongs to whatever
    // transaction the caller has open there.
    study_.save(c, hospital->txtRequestNum->text(), {{QStringLiteral("HospNum"), hospNum_}, {QStringLiteral("IdNum"), idNum_}});
}

void frmAddHemodynamic::print()
{
    session::OpenReport(platform::report::reportPath(QStringLiteral("Exam_Hemodynamic.rpt")),
                        {requestNum_, patientName(), doctor->name->text(), reader->name->text()});
    session::ShowReport(false, kCaption, false);
}

void installPackageForms()
{
    ResultForms::add(QStringLiteral("frmAddHemodynamic"), [] { return std::make_unique<frmAddHemodynamic>(); });
    ResultForms::add(QStringLiteral("frmAdd2DEcho"), [] { return std::make_unique<frmAdd2DEcho>(); });
}

} // namespace results
