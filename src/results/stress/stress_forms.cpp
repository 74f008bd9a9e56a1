/*
 * Registers four stress test forms under their class names. Each name gets a factory that makes a
 * new form without a parent, owned by whoever receives the pointer, so nothing is built at
 * registration.
 */
#include "results/stress/stress_forms.h"

#include "results/stress/frm_dobu_stress.h"
#include "results/stress/frm_dobutamine.h"
#include "results/stress/frm_treadmill.h"
#include "results/stress/frm_treadmill_exam.h"

namespace results {

void installStressForms()
{
    ResultForms::add(QStringLiteral("frmTreadMill"), [] { return std::make_unique<frmTreadMill>(); });
    ResultForms::add(QStringLiteral("frmTreadmillExam"), [] { return std::make_unique<frmTreadmillExam>(); });
    ResultForms::add(QStringLiteral("frmDobuStress"), [] { return std::make_unique<frmDobuStress>(); });
    ResultForms::add(QStringLiteral("frmDobutamine"), [] { return std::make_unique<frmDobutamine>(); });
}

} // namespace results
