#pragma once
// The program-wide values of the radial observation program for one run, owned by the
// frame and handed to the windows that read or set them. (Whether the next station starts
// a new data file, DataAppendFlag, is in the suite's program-wide state.)

namespace zv::radialobs {

struct RadialobsState {
    // The number the manual entry gives its next line of the data file: 0 at start, 1
    // after the title lines of a new file, one more after every line written. It lives
    // for the whole run, so reopening the entry window continues the numbering.
    int LineCounter = 0;
    // The running number of the data-file lines the field-book conversion writes: 0 at
    // start, 1 when a new conversion begins the file, continued by an added one.
    int DataLineNo = 0;
};

}  // namespace zv::radialobs
