// Closed-form line lists of the AB, AB2, ABX and AA'XX' spin systems.
//
// Numeric model, which makes the lists reproducible to the last bit: every
// expression is evaluated in double, left to right as written, floats widened
// exactly and MHZ converted; a value stored into a float (a global, a line or a
// named working quantity) is rounded to float right there. The few operations
// done in single precision are float-by-float sums and differences, written as
// such below. This file must be built without FMA contraction and without the
// vectoriser (see simulation/CMakeLists.txt): either one changes the last bits.
//
// References: Pople, Schneider & Bernstein, High-resolution NMR (1959), ch. 6
// (AB, AB2, ABX); Günther, NMR Spectroscopy, 3rd ed., ch. 4 (AA'XX').

#include <cmath>
#include <numbers>

#include "simulation/module1.h"
#include "simulation/systems.h"

namespace Module1 {
namespace {

// Rounds a double result to float: the point where a value is stored.
inline float single(double v) { return static_cast<float>(v); }

inline double mhz(const Parameters &p) { return static_cast<double>(p.MHZ); }

}  // namespace

namespace ClosedForm {

// AB quartet: lines at centre +-C/2 +-J/2 with intensities 1 -+ J/C,
// C = sqrt(D^2 + J^2), D the shift difference in Hz.
LineList ab(const Parameters &p)
{
    LineList out{};
    auto &x = out.x;
    auto &y = out.y;
    const double J = p.JCOUPLE;
    const float diff = p.CSA - p.CSB;  // single precision
    const double D = std::fabs(static_cast<double>(diff)) * mhz(p);
    const float C = single(std::sqrt(D * D + J * J));
    const double c = C;
    const double negC = -C;

    x[1] = single(c / 2 + J / 2);
    x[2] = single(c / 2 - J / 2);
    x[3] = single(negC / 2 + J / 2);
    x[4] = single(negC / 2 - J / 2);

    y[1] = single(1 - J / c);
    y[2] = single(1 + J / c);
    y[3] = single(1 + J / c);
    y[4] = single(1 - J / c);

    out.N = 4;

    const float sum = p.CSA + p.CSB;  // single precision
    const float centre = single(0.5 * static_cast<double>(sum));
    for (std::int64_t i = 1; i <= out.N; ++i)
        x[i] = single(static_cast<double>(x[i]) + static_cast<double>(centre) * mhz(p));
    return out;
}

// AB2: one A and two equivalent B nuclei. The A lines lie about the larger
// shift and the B lines about the smaller; the weak ninth (combination) line
// is not produced.
LineList abb(const Parameters &p)
{
    LineList out{};
    auto &x = out.x;
    auto &y = out.y;
    out.CSD = std::fabs(p.CSA - p.CSB);  // single-precision difference
    const double J = p.JCOUPLE;
    const double csd = out.CSD;
    const double negCsd = -out.CSD;
    const double D = csd * mhz(p);

    // Both radicands equal (D +- J/2)^2 + 2 J^2: never negative.
    const float Cp = single(0.5 * std::sqrt(D * D + D * J + 2.25 * J * J));
    const float Cm = single(0.5 * std::sqrt(D * D - D * J + 2.25 * J * J));
    const double cp = Cp;
    const double cm = Cm;

    x[1] = single(-0.5 * csd * mhz(p) + 0.75 * J + cp);
    x[2] = single(negCsd * mhz(p) + cp + cm);
    x[3] = 0.0f;
    x[4] = single(-0.5 * csd * mhz(p) - 0.75 * J + cm);
    x[5] = single(negCsd * mhz(p) + cp - cm);
    x[6] = single(-0.5 * csd * mhz(p) + 0.75 * J - cp);
    x[7] = single(negCsd * mhz(p) - cp + cm);
    x[8] = single(-0.5 * csd * mhz(p) - 0.75 * J - cm);

    out.N = 8;

    const float anchor = p.CSA > p.CSB ? p.CSA : p.CSB;
    for (int i = 1; i <= 8; ++i)
        x[i] = single(static_cast<double>(x[i]) + static_cast<double>(anchor) * mhz(p));

    const double qp = single(J / (csd * mhz(p) + 2 * cp + J / 2));
    const double qm = single(J / (csd * mhz(p) + 2 * cm - J / 2));
    const double Pp = 1 + 2 * qp * qp;
    const double Pm = 1 + 2 * qm * qm;

    const double t1 = 1 - 2 * qp;
    const double t2 = 1 - 2 * qm + 2 * qp;
    const double t4 = 1 + 2 * qm;
    const double t5 = 1 + qm + 2 * qp * qm;
    const double t6 = 1 + qp;
    const double t7 = 1 - qp + 2 * qp * qm;
    const double t8 = 1 - qm;

    y[1] = single(t1 * t1 / Pp);
    y[2] = single(t2 * t2 / Pp / Pm);
    y[3] = 1.0f;
    y[4] = single(t4 * t4 / Pm);
    y[5] = single(2 * (t5 * t5) / Pp / Pm);
    y[6] = single(2 * (t6 * t6) / Pp);
    y[7] = single(2 * (t7 * t7) / Pp / Pm);
    y[8] = single(2 * (t8 * t8) / Pm);
    return out;
}

namespace {

// The two AB-type quartets of an ABX spectrum: the A-B separation in Hz plus
// and minus half of J(AX) - J(BX), and their half-widths D+ and D-.
struct AbxQuartets {
    double tp;
    double tm;
    double dp;
    double dm;
};

AbxQuartets abxQuartets(const Parameters &p, float CSD)
{
    const double J = p.JCOUPLE;
    const float diffJ = p.JCOUPLEAX - p.JCOUPLEBX;  // single precision
    const double h = static_cast<double>(diffJ) / 2;
    const double tp = static_cast<double>(CSD) * mhz(p) + h;
    const double tm = static_cast<double>(CSD) * mhz(p) - h;
    const float Dp = single(0.5 * std::sqrt(tp * tp + J * J));
    const float Dm = single(0.5 * std::sqrt(tm * tm + J * J));
    return {tp, tm, Dp, Dm};
}

void abxPositions(const Parameters &p, const AbxQuartets &q, std::array<float, kMaxLines + 1> &x)
{
    const double J = p.JCOUPLE;
    const double JA = p.JCOUPLEAX;
    const double JB = p.JCOUPLEBX;
    const float sumAB = p.CSA + p.CSB;  // single precision
    const float mean = single(0.5 * static_cast<double>(sumAB));
    const float sumJ = p.JCOUPLEAX + p.JCOUPLEBX;  // single precision
    const double dp = q.dp;
    const double dm = q.dm;
    const double c = static_cast<double>(mean) * mhz(p);
    const double sx = static_cast<double>(p.CSX) * mhz(p);
    const double sj = sumJ;

    x[1] = single(c + 0.25 * (-2 * J - JA - JB) - dm);
    x[2] = single(c + 0.25 * (-2 * J + JA + JB) - dp);
    x[3] = single(c + 0.25 * (2 * J - JA - JB) - dm);
    x[4] = single(c + 0.25 * (2 * J + JA + JB) - dp);
    x[5] = single(c + 0.25 * (-2 * J - JA - JB) + dm);
    x[6] = single(c + 0.25 * (-2 * J + JA + JB) + dp);
    x[7] = single(c + 0.25 * (2 * J - JA - JB) + dm);
    x[8] = single(c + 0.25 * (2 * J + JA + JB) + dp);
    x[9] = single(sx - 0.5 * sj);
    x[10] = single(sx + dp - dm);
    x[11] = single(sx - dp + dm);
    x[12] = single(sx + 0.5 * sj);
    x[13] = single((2 * static_cast<double>(mean) - static_cast<double>(p.CSX)) * mhz(p));
    x[14] = single(sx - dp - dm);
    x[15] = single(sx + dp + dm);
}

void abxIntensities(double J, const AbxQuartets &q, std::array<float, kMaxLines + 1> &y)
{
    // 2 D+- >= |J|, so |S+-| <= 1 and the arcsine is defined; D+- = 0 only
    // with J = 0, where S+- is 0/0 and the affected intensities are NaN.
    const double Sp = single(J / q.dp / 2);
    const double Sm = single(J / q.dm / 2);
    // S+- is the sine of the doubled mixing angle 2 phi+-, whose cosine has
    // the sign of CSD x MHZ +- h. Where |J(AX) - J(BX)| / 2 exceeds the A-B
    // separation in Hz one ab sub-spectrum is reversed, its angle lies beyond
    // 90 degrees and the arcsine alone would give the X lines wrong weights.
    double twoPhiP = std::asin(Sp);
    double twoPhiM = std::asin(Sm);
    if (q.tp < 0)
        twoPhiP = std::numbers::pi - twoPhiP;
    if (q.tm < 0)
        twoPhiM = std::numbers::pi - twoPhiM;
    const double dphi = single(twoPhiP / 2 - twoPhiM / 2);
    const double cphi = std::cos(dphi);
    const double sphi = std::sin(dphi);

    y[1] = single(1 - Sm);
    y[2] = single(1 - Sp);
    y[3] = single(1 + Sm);
    y[4] = single(1 + Sp);
    y[5] = single(1 + Sm);
    y[6] = single(1 + Sp);
    y[7] = single(1 - Sm);
    y[8] = single(1 - Sp);
    y[9] = 1.0f;
    y[10] = single(cphi * cphi);
    y[11] = single(cphi * cphi);
    y[12] = 1.0f;
    y[13] = 0.0f;
    y[14] = single(sphi * sphi);
    y[15] = single(sphi * sphi);
}

// The half spectrum of AA'XX' about 0 (ten lines, index 1..10) and the
// intensities of its lines.
struct AaxxHalf {
    std::array<float, 11> offsets;
    std::array<float, 11> intensities;
};

AaxxHalf aaxxHalf(const Parameters &p)
{
    const float K = p.JCOUPLEAAPRIME + p.JCOUPLEXXPRIME;  // single precision
    const float L = p.JCOUPLE - p.JCOUPLEAXPRIME;         // single precision
    const float M = p.JCOUPLEAAPRIME - p.JCOUPLEXXPRIME;  // single precision
    const float Nsum = p.JCOUPLE + p.JCOUPLEAXPRIME;      // single precision
    const double k = K;
    const double l = L;
    const double m = M;

    float RK = single(0.5 * std::sqrt(k * k + l * l));
    float RM = single(0.5 * std::sqrt(m * m + l * l));
    const double rk = RK;
    const double rm = RM;
    const double negRk = -RK;
    const double negRm = -RM;
    AaxxHalf half{};
    half.offsets = {
        0.0f,
        single(static_cast<double>(Nsum) / 2),
        single(static_cast<double>(-Nsum) / 2),
        single(rk + k / 2),
        single(rk - k / 2),
        single(negRk + k / 2),
        single(negRk - k / 2),
        single(rm + m / 2),
        single(rm - m / 2),
        single(negRm + m / 2),
        single(negRm - m / 2),
    };

    // RK (RM) is 0 only when K (M) and L are both 0; the quotient below is then
    // 0 and that sub-spectrum's four lines get intensity 1.
    if (RM == 0.0f)
        RM = single(0.000001);
    if (RK == 0.0f)
        RK = single(0.000001);
    const double qk = k / 2 / static_cast<double>(RK);
    const double qm = m / 2 / static_cast<double>(RM);
    // The two N lines carry twice the weight of a K or M line pair (1 +- q):
    // in the A2X2 limit the half spectrum is the 1:2:1 triplet 4:8:4.
    half.intensities = {
        0.0f,           4.0f,           4.0f,           single(1 - qk), single(1 + qk), single(1 + qk),
        single(1 - qk), single(1 - qm), single(1 + qm), single(1 + qm), single(1 - qm),
    };
    return half;
}

}  // namespace

// ABX with X far from A and B: two AB-type quartets of half-widths D+ and D-,
// four X lines, two X combination lines and the zero-intensity combination
// line at A + B - X.
LineList abx(const Parameters &p)
{
    LineList out{};
    out.CSD = std::fabs(p.CSA - p.CSB);  // single-precision difference
    const AbxQuartets quartets = abxQuartets(p, out.CSD);
    abxPositions(p, quartets, out.x);
    abxIntensities(p.JCOUPLE, quartets, out.y);
    out.N = 15;
    return out;
}

// AA'XX' with X far from A: a half spectrum of ten lines in the combinations
// K = J(AA') + J(XX'), L = J(AX) - J(AX'), M = J(AA') - J(XX'),
// N = J(AX) + J(AX'), placed once about CSA and once about CSX.
LineList aaxx(const Parameters &p)
{
    LineList out{};
    const AaxxHalf half = aaxxHalf(p);
    for (int i = 1; i <= 10; ++i) {
        out.x[i] = single(static_cast<double>(half.offsets[i]) + static_cast<double>(p.CSA) * mhz(p));
        out.x[i + 10] = single(static_cast<double>(half.offsets[i]) + static_cast<double>(p.CSX) * mhz(p));
        out.y[i] = half.intensities[i];
        out.y[i + 10] = half.intensities[i];
    }
    out.N = 20;
    return out;
}

}  // namespace ClosedForm

LineList solve(SpinSystem system, const Parameters &parameters)
{
    return systemInfo(system).closedForm(parameters);
}

}  // namespace Module1
