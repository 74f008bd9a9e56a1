#include "results/echo/echo_study.h"

#include "server/exam_tables/exam_echo.h"

namespace results {

namespace {

// The save's study values come after the request, study and file numbers,
// height, weight and date; the first 35 are the measurements.
constexpr int kFirstStudyArgument = 6;
constexpr int kMeasurements = 35;
constexpr int kStudyValues = 107;

} // namespace

const QStringList& echoStudyFields()
{
    static const QStringList fields = [] {
        QStringList f{"Lv_Ed", "Lv_Es", "Ivs_d", "Ivs_s", "Lvpw_d",    "Lvpw_s", "LA",   "AO",   "Sinus", "Sino", "Asc_Ao", "Epss",
                      "LVOT",  "Rvot",  "MPA",   "TVA",   "MVA",       "Rv",     "Ra",   "lved_v", "lves", "SV",   "Co",     "Ef",
                      "Fs",    "Lv_mass", "Lv_mass_c", "HR", "IVRT",  "DT",     "PV_A", "PV_S", "PV_D",  "SD",   "IVC"};
        f << server::exam::echoWriter().args.mid(kFirstStudyArgument + kMeasurements, kStudyValues - kMeasurements);
        return f;
    }();
    return fields;
}

QString echoStudyColumn(int field) { return server::exam::echoWriter().args[kFirstStudyArgument + field]; }

} // namespace results
