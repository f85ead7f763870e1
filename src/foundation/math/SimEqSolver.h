#pragma once

#include <vector>

namespace MathHelper {

/// Solves n linear equations in n unknowns by Gauss-Jordan elimination with full pivoting. Rows and columns change
/// places through index maps, and solving the same size again allocates nothing.
class SimEqSolver {
public:
    /// One row for each equation: its coefficients, then its right-hand side.
    using Matrix = std::vector<std::vector<float>>;

    SimEqSolver() = default;
    explicit SimEqSolver(int numEqs, int numUnknowns = -1) { SetSize(numEqs, numUnknowns); }

    /// A negative `numUnknowns` means as many as there are equations.
    void SetSize(int numEqs, int numUnknowns = -1);

    /// The unknowns, which the next call overwrites, or null for a singular system.
    const std::vector<float>* Solve(const Matrix& m);

private:
    void SetNumRowsColumns(int nr, int nc);
    void Initialise(const Matrix& m);
    void FindPivot(int sr);
    void Eliminate(int sr);
    void SubstituteBack();
    float& Element(int row, int column) { return _lm[_rm[row] * _nc + _cm[column]]; }

    /// The working matrix, row by row.
    std::vector<float> _lm;
    int _nr = 0;
    int _nc = 0;
    /// Position to stored row, position to stored column, and stored column to position.
    std::vector<int> _rm;
    std::vector<int> _cm;
    std::vector<int> _cmi;
    /// The pivot's row position, column position and value.
    int _pr = -1;
    int _pc = -1;
    float _pv = 0;
    std::vector<float> _sv;
};

}  // namespace MathHelper
