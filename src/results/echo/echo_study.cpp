#include "results/echo/echo_study.h"

namespace results {

const QStringList& echoStudyFields()
{
    static const QStringList fields = [] {
        QStringList f{"Lv_Ed", "Lv_Es", "Ivs_d", "Ivs_s", "Lvpw_d",    "Lvpw_s", "LA",   "AO",   "Sinus", "Sino", "Asc_Ao", "Epss",
                      "LVOT",  "Rvot",  "MPA",   "TVA",   "MVA",       "Rv",     "Ra",   "lved_v", "lves", "SV",   "Co",     "Ef",
                      "Fs",    "Lv_mass", "Lv_mass_c", "HR", "IVRT",  "DT",     "PV_A", "PV_S", "PV_D",  "SD",   "IVC"};
        const auto run = [&f](const char* prefix, int from, int to) {
            for (int i = from; i <= to; ++i)
                f << QLatin1String(prefix) + QString::number(i);
        };
        for (const char* group : {"Max", "Peak", "Mean", "VTI"})
            run(group, 1, 5);
        run("Regurg", 1, 15);
        run("Norm", 1, 8);
        run("Value", 1, 7);
        run("Value", 10, 27);
        for (int i : {1, 2, 3, 6})
            f << QStringLiteral("NV%1").arg(i);
        return f;
    }();
    return fields;
}

QString echoStudyColumn(int field)
{
    return field < 35 ? QStringLiteral("Result%1").arg(field + 1) : echoStudyFields()[field];
}

} // namespace results
