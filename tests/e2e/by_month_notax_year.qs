# A year of 120 entries on every journal line of the statement, each mostly on its normal side,
# every button pressed in order, then the annual income statement. The figures hold the two
# identities of the month-by-month statement: each month cell of a journal line is its cumulative
# amount to the month's end less that to the previous month's end, so the six first-half cells of a
# line add up to its cumulative amount to June and the twelve cells to its annual amount (lines 1 to
# 43 of the annual statement below, every entry being dated within the year); the derived lines add
# up as their cells show them, month by month.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command3
click Form9.Command3
click Form8.Command1
click Form8.Command6
click Form8.Command4
click Form8.Command7
show Form8.MSFlexGrid1
click Form8.Command2
click Form17.Command1
click Form17.Command3
click Form17.Command5
click Form17.Command9
show Form17.MSFlexGrid1
click Form17.Command2
click Form13.Command3
click Form9.Command1
click Form10.Command1
show Form10.MSFlexGrid1
show messages
