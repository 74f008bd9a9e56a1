/*
 * Runs the load, the save's boxes and the print for result forms whose request comes through a
 * log-book search. A member's constructor hands over its staff rows and date picker through
 * serveRequest before a load or a save runs, since both follow those pointers. Form_Load fills the
 * panels and notes in requestFound_ whether the search succeeded; saveContext reads that flag
 * later to decide whether the request number may be filed.
 */
#include "results/framework/frames/log_book_service_form.h"

#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/result_parts.h"
#include "session/report_service.h"
#include "session/session.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>
#include <utility>

namespace results {

LogBookServiceForm::LogBookServiceForm(const QString& objectName, FormTraits traits, ServiceFrameTraits frame, QWidget* parent)
    : ResultForm(objectName, std::move(traits), parent), frame_(frame)
{
    patient = new PatientPanel(this);
    hospital = new HospitalPanel(this);
    txtTechnician = new TechnicianBox(this);
}

void LogBookServiceForm::serveRequest(StaffRow* doctorRow, StaffRow* readerRow, platform::ui::DatePicker* resultDate)
{
    doctor = doctorRow;
    reader = readerRow;
    resultDate_ = resultDate;
}

QHBoxLayout* LogBookServiceForm::layOut(std::initializer_list<QWidget*> parts, std::initializer_list<QWidget*> line,
                                        std::initializer_list<QWidget*> buttons)
{
    // Tab reaches the technician line after the member's parts and before
    // the buttons, though the line was made first.
    QWidget::setTabOrder(previousInFocusChain(), txtTechnician);
    // std::exchange hands back the widget placed last and stores the next one, so a line {A} and
    // buttons {B, C} link the technician to A, A to B and B to C.
    QWidget* before = txtTechnician;
    for (QWidget* w : line)
        QWidget::setTabOrder(std::exchange(before, w), w);
    for (QWidget* b : buttons)
        QWidget::setTabOrder(std::exchange(before, b), b);

    auto* top = new QHBoxLayout;
    top->addWidget(patient);
    top->addWidget(hospital);
    auto* bottom = platform::ui::buttonRow(buttons);
    // Counting up from the left puts the technician line at 0 and the line's widgets at 1, 2 and
    // so on, which pushes what buttonRow laid out to the right.
    int at = 0;
    bottom->insertWidget(at++, txtTechnician, 1);
    for (QWidget* w : line)
        bottom->insertWidget(at++, w);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    for (QWidget* part : parts)
        layout->addWidget(part, part == *std::prev(parts.end()) ? 1 : 0);
    layout->addLayout(bottom);
    return bottom;
}

void LogBookServiceForm::Form_Load()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft());
    setUpStudy();
    txtTechnician->showCurrentUser();
    if (frame_.requestNumAtOpening)
        hospital->txtRequestNum->setText(requestNum_);
    const PatientHeader h = loadPatientHeader(hospNum_, idNum_, traits().patient);
    patient->show(h);
    hospital->show(h);
    showPatient(h);
    const clsLogBook* found = searchRequestHeader();
    // Written for both outcomes, so a second load that finds nothing also clears the flag the save
    // relies on.
    requestFound_ = found != nullptr;
    if (found) {
        hospital->txtTransDate->setText(found->TransDate);
        doctor->load(found->DoctorID, found->Doctor);
        if (frame_.readerOnLoad == ReaderLoad::CodeAndName)
            reader->load(found->ReaderID, found->Reader);
        else if (frame_.readerOnLoad == ReaderLoad::CodeOnly)
            reader->code->setText(found->ReaderID);
        showRequest(*found);
    }
    showStoredResult();
}

ResultSaveContext LogBookServiceForm::saveContext() const
{
    SaveBoxes boxes{hospital->txtHospNum->text(), hospital->txtIdNum->text(), hospital->txtRequestNum->text(), hospital->txtTransDate->text(),
                    resultDate_->Value(), doctor->code->text(), reader->code->text()};
    // A number the service did not find is no request: its save would file a
    // result without an exam under it.
    if (!requestFound_)
        boxes.requestNum.clear();
    return saveContextOf(boxes, tailSource());
}

void LogBookServiceForm::print()
{
    const ReportChoice r = report();
    QVariantList values{requestNum_};
    // With the heading the number moves from first to third place, after the name and the address,
    // so the list is built anew instead of appended to.
    if (r.hospitalHeading) {
        const auto& s = session::state();
        values = {s.gHospitalName, s.gHospitalAddress, requestNum_};
    }
    session::OpenReport(platform::report::reportPath(r.file), values);
    session::ShowReport(false, r.caption, false);
}

} // namespace results
