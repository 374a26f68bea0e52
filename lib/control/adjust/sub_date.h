#pragma once
// Day counts between packed dates yyyy.mmdd (2008.0301 is 1 March 2008), as the levelling
// program uses them to carry old height differences forward to the reference date.
namespace zv::control::sub_date {

// The number of days from date1 to date2 (negative when date2 comes first). Each date is
// split by sub_Hr into year, month and day; its day number is 365 * year + Int(year / 4)
// + day + the days of the months before, one less in January and February of a year
// divisible by 4. 2008.0228 to 2008.0301 gives 2; 2007.1231 to 2008.0101 gives 1.
double DaysBetween(double date1, double date2);

}  // namespace zv::control::sub_date
