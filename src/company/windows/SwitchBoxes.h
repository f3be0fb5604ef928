// SwitchBoxes: the check boxes of a page of switchable items (deductions, wage kinds): shown from the stored rows and read back.
#pragma once

#include "company/SetupFile.h"

#include <QCheckBox>

#include <array>
#include <vector>

namespace SwitchBoxes {

// Each box takes its row's name as its title and, `withStates`, its row's state.
template <size_t N>
void show(const std::array<QCheckBox *, N> &boxes, const std::vector<SetupFile::Switch> &rows, bool withStates)
{
    for (size_t i = 0; i < N && i < rows.size(); ++i) {
        boxes[i]->setText(rows[i].description);
        if (withStates)
            boxes[i]->setChecked(rows[i].enabled);
    }
}

// The boxes' states, in the order of the boxes.
template <size_t N> std::array<bool, N> states(const std::array<QCheckBox *, N> &boxes)
{
    std::array<bool, N> ticked{};
    for (size_t i = 0; i < N; ++i)
        ticked[i] = boxes[i]->isChecked();
    return ticked;
}

} // namespace SwitchBoxes
