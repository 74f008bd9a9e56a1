#pragma once
// Result forms that record the members they are given and their show, put
// under real form names for the life of one test.
#include "platform/ui/modal.h"
#include "results/framework/result_form_interface.h"

#include <QDialog>
#include <QStringList>

namespace results_test {

// Its own window, as a real form is, so that a shared instance goes with it.
class RecordingForm : public QDialog, public results::ResultFormInterface {
public:
    explicit RecordingForm(QStringList& log) : log_(log) { setObjectName("frmRecording"); }
    void setShowRecord(bool v) override { log_ << QStringLiteral("ShowRecord=%1").arg(v); }
    bool ShowRecord() const override { return false; }
    void setPatHospNum(const QString& v) override { log_ << "PatHospNum=" + v; }
    void setPatIdNum(const QString& v) override { log_ << "PatIdNum=" + v; }
    void setPatRequestNum(const QString& v) override { log_ << "PatRequestNum=" + v; }
    void setPatExamID(const QString& v) override { log_ << "PatExamID=" + v; }
    QWidget& window() override { return *this; }

private:
    QStringList& log_;
};

// Each form's making is logged as "new <name>", its show as "shown", and a
// no-form notice shown instead as "notice".
class RecordedForms {
public:
    explicit RecordedForms(QStringList names) : names_(std::move(names))
    {
        platform::ui::setModalScript("frmRecording", [this](QWidget*) {
            log << "shown";
            return 0;
        });
        platform::ui::setModalScript("frmExit", [this](QWidget*) {
            log << "notice";
            return 0;
        });
        for (const QString& name : names_)
            results::ResultForms::add(name, [this, name] {
                log << "new " + name;
                return std::make_unique<RecordingForm>(log);
            });
    }
    ~RecordedForms()
    {
        for (const QString& name : names_)
            results::ResultForms::remove(name);
    }
    RecordedForms(const RecordedForms&) = delete;
    RecordedForms& operator=(const RecordedForms&) = delete;
    QStringList log;

private:
    QStringList names_;
};

} // namespace results_test
