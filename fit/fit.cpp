#include "fit/fit.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

#include <Eigen/Dense>

#include "fit/points.h"
#include "simulation/spinsolver.h"

namespace Fit {
namespace {

// The width is kept inside the line shapes' range with room for the
// derivative's steps on either side.
constexpr double kMinWidthHz = 2 * Plot::kMinFwhmHz;
constexpr double kMaxWidthHz = Plot::kMaxFwhmHz / 2;
// Steps of the central differences: line positions move by parts per
// thousand of the narrowest width, far above the solver's rounding.
constexpr double kPositionStepHz = 1e-3;
constexpr double kWidthStep = 1e-3;  // of the width
// Levenberg-Marquardt's damping: start, bounds, and its factors on a step
// taken or refused.
constexpr double kStartDamping = 1e-3;
constexpr double kMinDamping = 1e-9;
constexpr double kMaxDamping = 1e12;
// A stage ends when no free parameter moves by more than this (Hz).
constexpr double kBroadenedToleranceHz = 1e-3;
constexpr double kFinalToleranceHz = 1e-5;
// Directions of the scaled curvature below this eigenvalue (against 1 for
// each parameter alone) are not determined by the data.
constexpr double kUndeterminedEigen = 1e-9;
constexpr double kNoEffect = 1e-14;
// The tether's stiffness against the largest curvature of a parameter.
constexpr double kTether = 1e-2;

bool isShift(const Parameter &parameter) { return !parameter.target.groups.empty(); }
bool isWidth(const Parameter &parameter) { return parameter.target.width; }

struct Work {
    Work(const Problem &problem, const Control &control, detail::Points points)
        : problem(problem), control(control), all(std::move(points)), points(all)
    {
    }

    const Problem &problem;
    const Control &control;
    detail::Points all;             // every measured point in the ranges
    detail::Points points;          // those this stage fits
    std::vector<std::size_t> free;  // indices of the free parameters
    std::vector<double> hzPer;      // per parameter: Hz per unit of its value
    std::vector<double> measured;   // this stage's measured values at the points
    double extraHz = 0;
    Eigen::VectorXd anchor;  // the free parameters (Hz) where this stage began
    double sumSquares = 0;   // of measured
    int iterations = 0;
    std::size_t stage = 0;

    bool stopped() const { return control.stop.stop_requested(); }
};

// One place of the search: every parameter's value, the curve there, the
// linear part solved for it and the residuals.
struct Place {
    std::vector<double> values;
    Eigen::VectorXd curve;
    double scale = 0;
    double baseline = 0;
    Eigen::VectorXd residual;
    double rss = 0;
};

Eigen::VectorXd freeHz(const Work &work, const std::vector<double> &values)
{
    Eigen::VectorXd x(static_cast<Eigen::Index>(work.free.size()));
    for (std::size_t j = 0; j < work.free.size(); ++j)
        x(static_cast<Eigen::Index>(j)) = values[work.free[j]] * work.hzPer[work.free[j]];
    return x;
}

std::vector<double> withFreeHz(const Work &work, std::vector<double> values, const Eigen::VectorXd &x)
{
    for (std::size_t j = 0; j < work.free.size(); ++j) {
        const std::size_t i = work.free[j];
        values[i] = x(static_cast<Eigen::Index>(j)) / work.hzPer[i];
        if (isWidth(work.problem.parameters[i]))
            values[i] = std::clamp(values[i], kMinWidthHz, kMaxWidthHz);
    }
    return values;
}

// The simulated curve at the points for these values, this stage's
// broadening added to the width. False where the solver refuses the model
// or the fit is stopped.
bool curveAt(const Work &work, const std::vector<double> &values, double *out)
{
    double widthHz = 0;
    const Module1::SpinModel model = modelWith(work.problem, values, &widthHz);
    const Module1::SpinSpectrum spectrum = Module1::solveSpins(model, {work.control.stop, {}});
    if (spectrum.status != Module1::SpinSpectrum::Status::Solved)
        return false;
    std::vector<Plot::SpectrumLine> lines;
    lines.reserve(spectrum.lines.size());
    for (const Module1::Transition &line : spectrum.lines)
        lines.push_back({line.hz, line.intensity});
    Plot::LineShape shape = work.problem.shape;
    shape.fwhmHz = widthHz + work.extraHz;
    return detail::sampleAt(work.points, lines, shape, out);
}

// The scale and baseline that fit the curve best, and the residuals.
void solveLinear(const Work &work, Place &place)
{
    const Eigen::Map<const Eigen::VectorXd> y(work.measured.data(), static_cast<Eigen::Index>(work.measured.size()));
    const double meanCurve = place.curve.mean();
    const double meanY = y.mean();
    const Eigen::VectorXd centred = place.curve.array() - meanCurve;
    const double spread = centred.squaredNorm();
    place.scale = spread > 0 ? centred.dot(y.array().matrix()) / spread : 0.0;
    place.baseline = meanY - place.scale * meanCurve;
    place.residual = y.array() - place.scale * place.curve.array() - place.baseline;
    place.rss = place.residual.squaredNorm();
}

bool evaluate(const Work &work, std::vector<double> values, Place &place)
{
    place.values = std::move(values);
    place.curve.resize(static_cast<Eigen::Index>(work.points.size));
    if (!curveAt(work, place.values, place.curve.data()))
        return false;
    solveLinear(work, place);
    return std::isfinite(place.rss);
}

double stepHz(const Work &work, const Place &place, std::size_t parameter)
{
    return isWidth(work.problem.parameters[parameter]) ? kWidthStep * place.values[parameter] : kPositionStepHz;
}

// The derivatives of the scaled curve by the free parameters (Hz), each
// projected off the curve and the constant: the Jacobian of the residuals
// with the scale and baseline solved at every place (up to its sign).
// Forward differences steer the search; the errors take central ones.
bool jacobian(const Work &work, const Place &place, Eigen::MatrixXd &out, bool central)
{
    const auto n = static_cast<Eigen::Index>(work.points.size);
    out.resize(n, static_cast<Eigen::Index>(work.free.size()));
    Eigen::VectorXd plus(n);
    Eigen::VectorXd minus(n);
    const Eigen::VectorXd centred = place.curve.array() - place.curve.mean();
    const double spread = centred.squaredNorm();
    for (std::size_t j = 0; j < work.free.size(); ++j) {
        const std::size_t i = work.free[j];
        const double h = stepHz(work, place, i);
        std::vector<double> values = place.values;
        values[i] = place.values[i] + h / work.hzPer[i];
        if (!curveAt(work, values, plus.data()))
            return false;
        values[i] = place.values[i] - h / work.hzPer[i];
        if (central && !curveAt(work, values, minus.data()))
            return false;
        auto column = out.col(static_cast<Eigen::Index>(j));
        if (central)
            column = (plus - minus) * (place.scale / (2 * h));
        else
            column = (plus - place.curve) * (place.scale / h);
        column.array() -= column.mean();
        if (spread > 0)
            column -= (column.dot(centred) / spread) * centred;
    }
    return true;
}

// The step shortened so that no line moves by more than its width and the
// width changes by at most half: far from the minimum a full step can jump
// past it into another valley.
Eigen::VectorXd limited(const Work &work, const Place &place, Eigen::VectorXd delta)
{
    double widthHz = 0;
    modelWith(work.problem, place.values, &widthHz);
    double factor = 1;
    for (std::size_t j = 0; j < work.free.size(); ++j) {
        const std::size_t i = work.free[j];
        const double limit = isWidth(work.problem.parameters[i]) ? place.values[i] / 2 : widthHz + work.extraHz;
        const double size = std::abs(delta(static_cast<Eigen::Index>(j)));
        if (size > limit)
            factor = std::min(factor, limit / size);
    }
    return delta * factor;
}

enum class Outcome { Going, Converged, Failed, Cancelled };

// One damped step from place; place moves where the step lowers the sum of
// squares. Converged where the step is below the tolerance or no damping
// finds a lower sum.
Outcome step(const Work &work, Place &place, double &damping, double toleranceHz)
{
    Eigen::MatrixXd jac;
    if (!jacobian(work, place, jac, false))
        return work.stopped() ? Outcome::Cancelled : Outcome::Failed;
    Eigen::MatrixXd curvature = jac.transpose() * jac;
    const double largest = curvature.diagonal().maxCoeff();
    const double floor = std::max(largest * 1e-12, std::numeric_limits<double>::min());
    const Eigen::VectorXd x = freeHz(work, place.values);
    // While broadened, a weak tether to where the stage began keeps what the
    // broadened spectrum cannot see (small couplings) from drifting.
    const double tether = work.extraHz > 0 ? kTether * largest : 0.0;
    curvature.diagonal().array() += tether;
    Eigen::VectorXd gradient = jac.transpose() * place.residual - tether * (x - work.anchor);
    // A parameter with no effect on the curve does not move: its rounding
    // noise would steer it anywhere.
    for (Eigen::Index j = 0; j < curvature.rows(); ++j)
        if (curvature(j, j) - tether <= kNoEffect * largest) {
            curvature.row(j).setZero();
            curvature.col(j).setZero();
            curvature(j, j) = 1;
            gradient(j) = 0;
        }
    const auto objective = [&](const Place &at, const Eigen::VectorXd &hz) {
        return at.rss + tether * (hz - work.anchor).squaredNorm();
    };
    const double before = objective(place, x);
    while (damping <= kMaxDamping) {
        Eigen::MatrixXd damped = curvature;
        for (Eigen::Index j = 0; j < damped.rows(); ++j)
            damped(j, j) += damping * std::max(curvature(j, j), floor);
        const Eigen::VectorXd delta = limited(work, place, damped.ldlt().solve(gradient));
        Place next;
        const bool solved = delta.allFinite() && evaluate(work, withFreeHz(work, place.values, x + delta), next);
        if (work.stopped())
            return Outcome::Cancelled;
        const double after = solved ? objective(next, freeHz(work, next.values)) : before;
        if (after < before) {
            const bool small = delta.cwiseAbs().maxCoeff() < toleranceHz || before - after <= 1e-13 * before;
            place = std::move(next);
            damping = std::max(damping / 3, kMinDamping);
            return small ? Outcome::Converged : Outcome::Going;
        }
        damping *= 4;
    }
    return Outcome::Converged;
}

void report(const Work &work, const Place &place)
{
    if (!work.control.onIteration)
        return;
    Iteration iteration;
    iteration.stage = work.stage;
    iteration.extraHz = work.extraHz;
    iteration.iteration = work.iterations;
    iteration.values = place.values;
    iteration.rFactor = work.sumSquares > 0 ? 100 * std::sqrt(place.rss / work.sumSquares) : 0.0;
    work.control.onIteration(iteration);
}

// One stage: Levenberg-Marquardt from place until it converges or runs out
// of iterations (Outcome::Going).
Outcome runStage(Work &work, Place &place, double toleranceHz)
{
    if (work.free.empty())
        return Outcome::Converged;
    double damping = kStartDamping;
    for (int i = 0; i < work.problem.maxIterations; ++i) {
        if (work.stopped())
            return Outcome::Cancelled;
        const Outcome outcome = step(work, place, damping, toleranceHz);
        if (outcome == Outcome::Failed || outcome == Outcome::Cancelled)
            return outcome;
        ++work.iterations;
        report(work, place);
        if (outcome == Outcome::Converged)
            return outcome;
    }
    return Outcome::Going;
}

}  // namespace

namespace {

// The free parameters (indices into work.free) the curvature cannot
// determine: those with no effect on the curve, then those with a large part
// in a direction of nearly no curvature, scaled so that each parameter alone
// has curvature 1. The rest are returned in kept.
std::vector<std::size_t> undeterminedOf(const Eigen::MatrixXd &curvature, std::vector<std::size_t> &kept)
{
    std::vector<std::size_t> out;
    kept.clear();
    const double largest = curvature.rows() > 0 ? curvature.diagonal().maxCoeff() : 0.0;
    for (Eigen::Index j = 0; j < curvature.rows(); ++j)
        (curvature(j, j) > kNoEffect * largest ? kept : out).push_back(static_cast<std::size_t>(j));
    for (bool changed = true; changed && !kept.empty();) {
        const auto n = static_cast<Eigen::Index>(kept.size());
        Eigen::MatrixXd scaled(n, n);
        for (Eigen::Index a = 0; a < n; ++a)
            for (Eigen::Index b = 0; b < n; ++b) {
                const auto i = static_cast<Eigen::Index>(kept[static_cast<std::size_t>(a)]);
                const auto k = static_cast<Eigen::Index>(kept[static_cast<std::size_t>(b)]);
                scaled(a, b) = curvature(i, k) / std::sqrt(curvature(i, i) * curvature(k, k));
            }
        const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eigen(scaled);
        std::vector<std::size_t> next;
        for (Eigen::Index a = 0; a < n; ++a) {
            bool weak = false;
            for (Eigen::Index e = 0; e < n; ++e)
                weak = weak ||
                       (eigen.eigenvalues()(e) < kUndeterminedEigen && std::abs(eigen.eigenvectors()(a, e)) >= 0.3);
            (weak ? out : next).push_back(kept[static_cast<std::size_t>(a)]);
        }
        changed = next.size() != kept.size();
        kept = std::move(next);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Standard errors from the curvature at the end, the correlations between
// the determined parameters, and the names of the others.
void uncertainties(const Work &work, const Place &place, Result &result)
{
    Eigen::MatrixXd jac;
    if (work.free.empty() || !jacobian(work, place, jac, true))
        return;
    const Eigen::MatrixXd curvature = jac.transpose() * jac;
    std::vector<std::size_t> kept;
    for (const std::size_t j : undeterminedOf(curvature, kept)) {
        result.estimates[work.free[j]].determined = false;
        result.undetermined.push_back(result.estimates[work.free[j]].name);
    }
    const auto n = static_cast<Eigen::Index>(kept.size());
    Eigen::MatrixXd sub(n, n);
    for (Eigen::Index a = 0; a < n; ++a)
        for (Eigen::Index b = 0; b < n; ++b)
            sub(a, b) = curvature(static_cast<Eigen::Index>(kept[static_cast<std::size_t>(a)]),
                                  static_cast<Eigen::Index>(kept[static_cast<std::size_t>(b)]));
    const double dof = std::max(1.0, static_cast<double>(work.points.size) - static_cast<double>(work.free.size()) - 2);
    const Eigen::MatrixXd covariance = sub.ldlt().solve(Eigen::MatrixXd::Identity(n, n)) * (place.rss / dof);
    result.correlation.assign(kept.size(), std::vector<double>(kept.size()));
    for (Eigen::Index a = 0; a < n; ++a) {
        const std::size_t i = work.free[kept[static_cast<std::size_t>(a)]];
        result.estimates[i].error = std::sqrt(covariance(a, a)) / work.hzPer[i];
        result.correlated.push_back(result.estimates[i].name);
        for (Eigen::Index b = 0; b < n; ++b)
            result.correlation[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
                covariance(a, b) / std::sqrt(covariance(a, a) * covariance(b, b));
    }
}

bool targetValid(const Target &target, const Module1::SpinModel &model)
{
    const auto groups = static_cast<int>(model.groups.size());
    const auto inModel = [groups](int g) { return g >= 0 && g < groups; };
    const bool pairsValid = std::all_of(target.pairs.begin(), target.pairs.end(), [&](const auto &pair) {
        return inModel(pair.first) && inModel(pair.second) && pair.first != pair.second;
    });
    const bool some = !target.groups.empty() + !target.pairs.empty() + target.width == 1;
    return some && pairsValid && std::all_of(target.groups.begin(), target.groups.end(), inModel);
}

// Why the problem cannot be fitted, or an empty text.
Text::Message problemOf(const Problem &problem, const detail::Points &points, std::size_t freeCount)
{
    if (Text::Message why = Module1::problemMessage(problem.model); !why.empty())
        return why;
    if (!Plot::isValid(problem.shape))
        return VESMARQ_TR("Fit", "The line width must be 0.01 to 100 Hz and the Lorentzian fraction 0 to 1.");
    for (const Parameter &parameter : problem.parameters) {
        if (!targetValid(parameter.target, problem.model))
            return VESMARQ_TR("Fit",
                              "The parameter %1 sets nothing in the spin system, or more than one kind of value.")
                .arg(parameter.name);
        if (!std::isfinite(parameter.value) || (isWidth(parameter) && !(parameter.value > 0)))
            return VESMARQ_TR("Fit", "The parameter %1 has no usable start value.").arg(parameter.name);
    }
    if (problem.ranges.empty())
        return VESMARQ_TR("Fit", "No range of the spectrum is chosen to fit.");
    if (points.size < freeCount + 3)
        return VESMARQ_TR("Fit", "The chosen ranges hold too few measured points for the free parameters.");
    return {};
}

}  // namespace

const char *unitOf(const Parameter &parameter) { return isShift(parameter) ? "ppm" : "Hz"; }

Module1::SpinModel modelWith(const Problem &problem, const std::vector<double> &values, double *widthHz)
{
    Module1::SpinModel model = problem.model;
    double width = problem.shape.fwhmHz;
    for (std::size_t i = 0; i < problem.parameters.size() && i < values.size(); ++i) {
        const Target &target = problem.parameters[i].target;
        // A target out of the model sets nothing (the fit refuses it).
        if (!targetValid(target, model))
            continue;
        for (const int group : target.groups)
            model.groups[static_cast<std::size_t>(group)].ppm = values[i];
        for (const auto &[a, b] : target.pairs)
            model.setCoupling(a, b, values[i]);
        if (target.width)
            width = values[i];
    }
    if (widthHz)
        *widthHz = width;
    return model;
}

namespace {

// The stages' broadenings: finite, not negative, and a last one of 0.
std::vector<double> scheduleOf(const Problem &problem)
{
    std::vector<double> out;
    for (const double extra : problem.broadeningHz)
        if (std::isfinite(extra) && extra > 0 && extra <= kMaxWidthHz)
            out.push_back(extra);
    out.push_back(0);
    return out;
}

Result startResult(const Problem &problem, const std::vector<double> &values)
{
    Result result;
    for (std::size_t i = 0; i < problem.parameters.size(); ++i) {
        const Parameter &parameter = problem.parameters[i];
        result.estimates.push_back({parameter.name, values[i], std::numeric_limits<double>::quiet_NaN(),
                                    unitOf(parameter), parameter.free, true});
    }
    result.model = modelWith(problem, values, &result.widthHz);
    return result;
}

std::vector<std::size_t> freeParameters(const Problem &problem, bool holdWidth)
{
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < problem.parameters.size(); ++i)
        if (problem.parameters[i].free && !(holdWidth && isWidth(problem.parameters[i])))
            out.push_back(i);
    return out;
}

// How many measured points a broadened stage steps over at a time: ten
// points per broadened width are plenty for curves that smooth.
std::size_t strideFor(const Work &work, const Place &place)
{
    const detail::Run *finest = nullptr;
    for (const detail::Run &run : work.all.runs)
        if (run.uniform && run.count > 1 && (!finest || run.count > finest->count))
            finest = &run;
    if (!finest)
        return 1;
    double widthHz = 0;
    modelWith(work.problem, place.values, &widthHz);
    const double stepHz = std::abs(finest->lastHz - finest->firstHz) / static_cast<double>(finest->count - 1);
    const double stride = std::floor((widthHz + work.extraHz) / 10 / stepHz);
    return stride >= 1 && std::isfinite(stride) ? static_cast<std::size_t>(std::min(stride, 1e6)) : 1;
}

// Runs every stage from the start values; the outcome of the last.
Outcome runStages(Work &work, const Measured::Spectrum &measured, Place &place)
{
    const std::vector<double> schedule = scheduleOf(work.problem);
    Outcome outcome = Outcome::Going;
    for (std::size_t s = 0; s < schedule.size(); ++s) {
        work.stage = s;
        // While broadened, the width would soak up lines that are not yet in
        // place: it is held until the last stage.
        work.free = freeParameters(work.problem, schedule[s] > 0);
        work.extraHz = schedule[s];
        work.points = work.extraHz > 0 ? detail::thinned(work.all, strideFor(work, place)) : work.all;
        work.measured = detail::measuredValues(measured, work.points, work.extraHz);
        work.sumSquares =
            Eigen::Map<const Eigen::VectorXd>(work.measured.data(), static_cast<Eigen::Index>(work.measured.size()))
                .squaredNorm();
        if (!evaluate(work, place.values, place))
            return work.stopped() ? Outcome::Cancelled : Outcome::Failed;
        work.anchor = freeHz(work, place.values);
        const bool last = s + 1 == schedule.size();
        outcome = runStage(work, place, last ? kFinalToleranceHz : kBroadenedToleranceHz);
        if (outcome == Outcome::Failed || outcome == Outcome::Cancelled)
            return outcome;
    }
    return outcome;
}

void setOutcome(Result &result, Outcome outcome, int maxIterations)
{
    switch (outcome) {
        case Outcome::Converged:
            result.status = Result::Status::Converged;
            break;
        case Outcome::Going:
            result.status = Result::Status::NotConverged;
            result.message = VESMARQ_TR("Fit", "The fit did not converge within %1 iterations.").arg(maxIterations);
            break;
        case Outcome::Failed:
            result.status = Result::Status::NotConverged;
            result.message = VESMARQ_TR("Fit", "The fit ran to values the spin system cannot take.");
            break;
        case Outcome::Cancelled:
            result.status = Result::Status::Cancelled;
            result.message = VESMARQ_TR("Fit", "The fit was cancelled.");
            break;
    }
    result.reason = result.message.english();
}

}  // namespace

Result fit(const Problem &problem, const Measured::Spectrum &measured, const Control &control)
{
    const auto started = std::chrono::steady_clock::now();
    Work work(problem, control, detail::selectPoints(measured, problem.ranges, problem.model.mhz));
    std::vector<double> start;
    for (std::size_t i = 0; i < problem.parameters.size(); ++i) {
        const Parameter &parameter = problem.parameters[i];
        start.push_back(isWidth(parameter) ? std::clamp(parameter.value, kMinWidthHz, kMaxWidthHz) : parameter.value);
        work.hzPer.push_back(isShift(parameter) ? problem.model.mhz : 1.0);
    }
    Result result = startResult(problem, start);
    result.points = work.points.size;
    work.free = freeParameters(problem, false);
    if (Text::Message why = problemOf(problem, work.points, work.free.size()); !why.empty()) {
        result.reason = why.english();
        result.message = std::move(why);
        return result;
    }
    Place place;
    place.values = start;
    const Outcome outcome = runStages(work, measured, place);
    setOutcome(result, outcome, problem.maxIterations);
    result.iterations = work.iterations;
    if (outcome != Outcome::Cancelled) {
        for (std::size_t i = 0; i < start.size(); ++i)
            result.estimates[i].value = place.values[i];
        result.model = modelWith(problem, place.values, &result.widthHz);
        result.scale = place.scale;
        result.baseline = place.baseline;
        result.rFactor = work.sumSquares > 0 ? 100 * std::sqrt(place.rss / work.sumSquares) : 0.0;
        if (outcome != Outcome::Failed)
            uncertainties(work, place, result);
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return result;
}

Measured::Spectrum residualOf(const Problem &problem, const std::vector<double> &values,
                              const Measured::Spectrum &measured)
{
    Measured::Spectrum out;
    const Control control;
    Work work(problem, control, detail::selectPoints(measured, problem.ranges, problem.model.mhz));
    if (work.points.size == 0 || values.size() != problem.parameters.size())
        return out;
    work.measured = detail::measuredValues(measured, work.points, 0);
    Place place;
    if (!evaluate(work, values, place))
        return out;
    out.ppm.reserve(work.points.size);
    for (const detail::Run &run : work.points.runs)
        for (std::size_t k = 0; k < run.count; ++k)
            out.ppm.push_back(measured.ppm[run.first + k * run.stride]);
    out.intensity.assign(place.residual.data(), place.residual.data() + place.residual.size());
    out.observeMHz = measured.observeMHz;
    return out;
}

}  // namespace Fit
