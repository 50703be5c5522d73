# How the month-by-month screens treat an empty code cell, and what each load of theirs empties.
# - An empty code cell matches no journal row: the layout's line 30 has no code (and the caption
#   予備費), and the journal's rows never posted have empty codes and dates; line 30 shows 0 in every
#   month, the 3,000 posted on 990 counts nowhere, and every button completes.
# - Every load of these grids empties their month columns: the layout's line 1 holds 999 in its spare
#   third cell, which the preload puts into January's column. Neither the statements menu's load nor
#   the first half's next page leaves it there.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command3
click Form9.Command3
show Form8.MSFlexGrid1(1)
show Form8.MSFlexGrid1(30)
click Form8.Command1
click Form8.Command6
click Form8.Command4
click Form8.Command7
show messages
show Form8.MSFlexGrid1(1)
show Form8.MSFlexGrid1(30)
show Form8.MSFlexGrid1(32)
click Form8.Command2
show Form17.MSFlexGrid1(1)
show Form17.MSFlexGrid1(30)
click Form17.Command1
click Form17.Command3
click Form17.Command5
click Form17.Command9
show messages
show Form17.MSFlexGrid1(30)
show Form17.MSFlexGrid1(32)
show Form17.MSFlexGrid1(43)
echo -- back to the menu and in again: the month columns are empty
click Form17.Command2
click Form13.Command3
click Form9.Command3
show Form8.MSFlexGrid1(1)
show Form8.MSFlexGrid1(43)
click Form8.Command2
show Form17.MSFlexGrid1(1)
show messages
