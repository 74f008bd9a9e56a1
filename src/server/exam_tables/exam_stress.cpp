/*
 * Describes two stored results, the stress test with 65 columns and the one-page treadmill result
 * with 46, together with the writers of both. Each writer takes its argument names from its
 * table's columns, so the table's order is also the order of the call. The stress test's writer is
 * registered at program start; the treadmill's is only offered to callers, as its procedure is
 * served by hand.
 */
#include "server/exam_tables/exam_stress.h"

namespace server::exam {

// The order of the columns is part of the procedure's contract, because stressTestWriter() copies
// it into the call. Moving a column here would put the callers' values into the wrong columns.
const Table& stressTestTable()
{
    // The blood pressures, heart rates and remarks form three runs of 13 columns, each a sitting
    // value, a standing value and eleven numbered ones. With the five columns before them, the 18
    // recovery columns and the three at the end, that makes 5 + 39 + 18 + 3 = 65.
    static const Table table{QStringLiteral("Cardio..tbHrt_ExamStressTestResult"),
                             QStringLiteral("RequestNum"),
                             {{QStringLiteral("RequestNum")},
                              {QStringLiteral("ResultDate"), ColumnType::DateTime},
                              {QStringLiteral("Height")},
                              {QStringLiteral("Weight")},
                              {QStringLiteral("Conclusion")},
                              {QStringLiteral("SittingBP")},
                              {QStringLiteral("StandingBP")},
                              {QStringLiteral("BP1")},
                              {QStringLiteral("BP2")},
                              {QStringLiteral("BP3")},
                              {QStringLiteral("BP4")},
                              {QStringLiteral("BP5")},
                              {QStringLiteral("BP6")},
                              {QStringLiteral("BP7")},
                              {QStringLiteral("BP8")},
                              {QStringLiteral("BP9")},
                              {QStringLiteral("BP10")},
                              {QStringLiteral("BP11")},
                              {QStringLiteral("SittingHR")},
                              {QStringLiteral("StandingHR")},
                              {QStringLiteral("HR1")},
                              {QStringLiteral("HR2")},
                              {QStringLiteral("HR3")},
                              {QStringLiteral("HR4")},
                              {QStringLiteral("HR5")},
                              {QStringLiteral("HR6")},
                              {QStringLiteral("HR7")},
                              {QStringLiteral("HR8")},
                              {QStringLiteral("HR9")},
                              {QStringLiteral("HR10")},
                              {QStringLiteral("HR11")},
                              {QStringLiteral("Sittingremarks")},
                              {QStringLiteral("Standingremarks")},
                              {QStringLiteral("Remarks1")},
                              {QStringLiteral("Remarks2")},
                              {QStringLiteral("Remarks3")},
                              {QStringLiteral("Remarks4")},
                              {QStringLiteral("Remarks5")},
                              {QStringLiteral("Remarks6")},
                              {QStringLiteral("Remarks7")},
                              {QStringLiteral("Remarks8")},
                              {QStringLiteral("Remarks9")},
                              {QStringLiteral("Remarks10")},
                              {QStringLiteral("Remarks11")},
                              {QStringLiteral("Recovery1")},
                              {QStringLiteral("Recovery2")},
                              {QStringLiteral("Recovery3")},
                              {QStringLiteral("Recovery4")},
                              {QStringLiteral("Recovery5")},
                              {QStringLiteral("Recovery6")},
                              {QStringLiteral("Recovery7")},
                              {QStringLiteral("Recovery8")},
                              {QStringLiteral("Recovery9")},
                              {QStringLiteral("Recovery10")},
                              {QStringLiteral("Recovery11")},
                              {QStringLiteral("Recovery12")},
                              {QStringLiteral("Recovery13")},
                              {QStringLiteral("Recovery14")},
                              {QStringLiteral("Recovery15")},
                              {QStringLiteral("Recovery16")},
                              {QStringLiteral("Recovery17")},
                              {QStringLiteral("Recovery18")},
                              {QStringLiteral("Study")},
                              {QStringLiteral("THR")},
                              {QStringLiteral("Protocol")}}};
    return table;
}

// Takes no mode, so the first value of the call is the request number and the second is the result
// date.
const Writer& stressTestWriter()
{
    // The lambda fills a local writer that can still be changed and returns it into the const
    // static. It runs once, on the first call, and later calls return the same object.
    static const Writer writer = [] {
        // The argument list starts empty and is filled by the loop. The procedure has no database
        // in its name although the table has one, and the name must stay as the callers write it.
        Writer w{QStringLiteral("sp_HrtExamStressTest"), &stressTestTable(), {}};
        // Reads the columns through stressTestTable(), which builds the table first if nothing has
        // used it yet.
        for (const Column& c : stressTestTable().columns)
            w.args << c.name;
        return w;
    }();
    return writer;
}

// As with the stress test, the column order is the call's order, here shifted by one for the mode:
// ResultDate is the fifth column and the sixth value of the call.
const Table& treadmillTable()
{
    // ResultDate is the only column typed as a date. The ticks get no type of their own here, and
    // the declaration alone does not show that they are kept as numbers; the code that serves the
    // procedure sees to that.
    static const Table table{QStringLiteral("Cardio..tbHrtTreadmill"),
                             QStringLiteral("RequestNum"),
                             {{QStringLiteral("RequestNum")},
                              {QStringLiteral("FileNum")},
                              {QStringLiteral("TapeNum")},
                              {QStringLiteral("Reason")},
                              {QStringLiteral("ResultDate"), ColumnType::DateTime},
                              {QStringLiteral("Resting1")},
                              {QStringLiteral("Resting2")},
                              {QStringLiteral("Resting3")},
                              {QStringLiteral("Resting4")},
                              {QStringLiteral("Resting5")},
                              {QStringLiteral("Exercise1")},
                              {QStringLiteral("Exercise2")},
                              {QStringLiteral("Exercise3")},
                              {QStringLiteral("Exercise4")},
                              {QStringLiteral("Exercise5")},
                              {QStringLiteral("Exercise6")},
                              {QStringLiteral("Exercise7")},
                              {QStringLiteral("Exercise8")},
                              {QStringLiteral("Exercise9")},
                              {QStringLiteral("Exercise10")},
                              {QStringLiteral("Exercise11")},
                              {QStringLiteral("Exercise12")},
                              {QStringLiteral("Exercise13")},
                              {QStringLiteral("Remarks")},
                              {QStringLiteral("Medication")},
                              {QStringLiteral("Height")},
                              {QStringLiteral("Weight")},
                              {QStringLiteral("ETest1")},
                              {QStringLiteral("ETest2")},
                              {QStringLiteral("imbalance")},
                              {QStringLiteral("maximal")},
                              {QStringLiteral("SBP")},
                              {QStringLiteral("SHR")},
                              {QStringLiteral("ECap1")},
                              {QStringLiteral("ECap2")},
                              {QStringLiteral("ECap3")},
                              {QStringLiteral("ECap4")},
                              {QStringLiteral("EBP1")},
                              {QStringLiteral("EBP2")},
                              {QStringLiteral("EHR1")},
                              {QStringLiteral("EHR2")},
                              {QStringLiteral("score")},
                              {QStringLiteral("bpremarks")},
                              {QStringLiteral("hrremarks")},
                              {QStringLiteral("Protocol")},
                              {QStringLiteral("ProOthers")}}};
    return table;
}

// Code that serves the procedure by hand can take the names and their order from here and need not
// repeat the 46 columns.
const Writer& treadmillWriter()
{
    static const Writer writer = [] {
        // The true marks the mode in front of the values, so a full call carries 47: the mode and
        // one for each column.
        Writer w{QStringLiteral("Cardio..sp_hrtTreadmill"), &treadmillTable(), {}, true};
        // A column added to the table lengthens the call as well, so the callers must send its
        // value at the same place.
        for (const Column& c : treadmillTable().columns)
            w.args << c.name;
        return w;
    }();
    return writer;
}

namespace {
// Registers the stress test only. Registering the treadmill writer here as well would put the
// general writer beside the code that serves its procedure by hand.
const WriterRegistration registration(stressTestWriter());
}

} // namespace server::exam
