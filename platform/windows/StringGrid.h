#pragma once
// The class library's string grid: texts in columns and rows, row 0 the fixed header row,
// no fixed column. The texts live in the grid itself; the view reads them through a model
// of rows and is told of changes once the handler that made them is done, so writing every
// cell of many thousand rows costs no more than storing the texts.
#include <memory>
#include <string>
#include <vector>

#include "platform/windows/Controls.h"

using TGridOptions = unsigned;
constexpr TGridOptions goFixedVertLine = 0x1;
constexpr TGridOptions goFixedHorzLine = 0x2;
constexpr TGridOptions goVertLine = 0x4;
constexpr TGridOptions goHorzLine = 0x8;
constexpr TGridOptions goColSizing = 0x10;
constexpr TGridOptions goRowSelect = 0x20;
constexpr TGridOptions goThumbTracking = 0x40;
constexpr TGridOptions goFixedHotTrack = 0x80;

enum class TScrollStyle { ssNone, ssVertical, ssBoth };

class TStringGrid : public TWinControl {
public:
    explicit TStringGrid(TComponent* owner);
    ~TStringGrid() override;

    int ColCount() const { return cols_; }
    void SetColCount(int count);
    // Rows with the header row; a smaller count drops the texts of the rows beyond it.
    int RowCount() const { return rows_; }
    void SetRowCount(int count);
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);

    // Cells[col][row]. A text may be written below the last row: it shows once the row
    // count reaches it.
    const std::wstring& Cells(int col, int row) const;
    void SetCells(int col, int row, std::wstring text);

    // The current row: 1 at first, follows the user's clicks and stays below RowCount.
    int Row() const { return row_; }
    void SetRow(int row);

    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions options);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle style);

    TNotifyEvent OnDblClick;

    // Brings the view up to date at once (platform use: input and tests that look at it).
    void SyncView();
    // Where the row's cell of the column lies in the view's area, after bringing it into sight.
    void CellArea(int col, int row, int& x, int& y, int& width, int& height);

private:
    struct Private;
    void Changed();
    void RowChosenInView(int row);
    std::unique_ptr<Private> g_;
    std::vector<std::wstring> cells_;  // row by row, cols_ texts each
    int cols_ = 5;
    int rows_ = 5;
    int row_ = 1;
    TGridOptions options_ = 0;
    TScrollStyle scrollBars_ = TScrollStyle::ssBoth;
};
