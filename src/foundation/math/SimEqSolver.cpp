#include "foundation/math/SimEqSolver.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/core/Errors.h"

namespace MathHelper {

void SimEqSolver::SetSize(int numEqs, int numUnknowns) {
    if (numEqs < 0) throw ArgumentError("The number of equations is negative");
    SetNumRowsColumns(numEqs, (numUnknowns < 0 ? numEqs : numUnknowns) + 1);
}

const std::vector<float>* SimEqSolver::Solve(const Matrix& m) {
    Initialise(m);
    for (int sr = 0; sr < _nr; ++sr) {
        FindPivot(sr);
        if (_pv == 0) return nullptr;
        std::swap(_rm[sr], _rm[_pr]);
        std::swap(_cm[sr], _cm[_pc]);
        Eliminate(sr);
    }
    SubstituteBack();
    for (int position = 0; position < _nc; ++position) _cmi[_cm[position]] = position;
    for (int unknown = 0; unknown < _nr; ++unknown) _sv[unknown] = Element(_cmi[unknown], _nc - 1);
    return &_sv;
}

void SimEqSolver::SetNumRowsColumns(int nr, int nc) {
    _nr = nr;
    _nc = nc;
    _lm.resize(static_cast<size_t>(nr) * nc);
    _rm.resize(nr);
    _cm.resize(nc);
    _cmi.resize(nc);
    _sv.resize(nr);
}

void SimEqSolver::Initialise(const Matrix& m) {
    SetNumRowsColumns(static_cast<int>(m.size()), m.empty() ? 1 : static_cast<int>(m.front().size()));
    if (_nc <= _nr) throw IndexError("The matrix has too few columns");
    auto next = _lm.begin();
    for (const std::vector<float>& row : m) {
        if (std::ssize(row) != _nc) throw IndexError("The matrix has rows of different lengths");
        next = std::ranges::copy(row, next).out;
    }
    std::iota(_rm.begin(), _rm.end(), 0);
    std::iota(_cm.begin(), _cm.end(), 0);
}

void SimEqSolver::FindPivot(int sr) {
    _pr = _pc = -1;
    _pv = 0;
    for (int row = sr; row < _nr; ++row) {
        for (int column = sr; column < _nr; ++column) {
            if (std::abs(Element(row, column)) > std::abs(_pv)) {
                _pv = Element(row, column);
                _pr = row;
                _pc = column;
            }
        }
    }
}

void SimEqSolver::Eliminate(int sr) {
    Element(sr, sr) = 1;
    for (int column = sr + 1; column < _nc; ++column) Element(sr, column) /= _pv;
    for (int row = sr + 1; row < _nr; ++row) {
        const float factor = std::exchange(Element(row, sr), 0.f);
        if (factor == 0) continue;
        for (int column = sr + 1; column < _nc; ++column) Element(row, column) -= factor * Element(sr, column);
    }
}

void SimEqSolver::SubstituteBack() {
    for (int solved = _nr - 1; solved > 0; --solved) {
        for (int row = 0; row < solved; ++row) {
            const float factor = std::exchange(Element(row, solved), 0.f);
            if (factor != 0) Element(row, _nc - 1) -= factor * Element(solved, _nc - 1);
        }
    }
}

}  // namespace MathHelper
