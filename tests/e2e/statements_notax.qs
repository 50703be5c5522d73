# The no-tax statements menu. Each group's button loads the layouts from the registry files (not from
# the registry screens) and shows the group's first report. The seeded income-statement file carries
# a stray amount in line 1's spare cell, which stands in the amount column of every statement grid:
# the annual and monthly preloads empty that column and the month-by-month preload every month
# column, so it does not show. The balance-sheet file's opening balances are emptied on both balance
# sheets, the totals row included.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command3
show forms
echo -- annual
click Form9.Command1
show forms
show Form10.MSFlexGrid1
show Form11.MSFlexGrid1
click Form10.Command2
show forms
click Form11.Command2
show forms
echo -- monthly
click Form13.Command3
click Form9.Command2
show forms
show Form5.MSFlexGrid1(0,2)
show Form5.MSFlexGrid1(1,1)
expect Form5.MSFlexGrid1(1,2) 
show Form5.MSFlexGrid1(25,1)
expect Form5.Label4 
show Form12.MSFlexGrid1(0,5)
show Form12.MSFlexGrid1(1,1)
expect Form12.MSFlexGrid1(1,2) 
expect Form12.MSFlexGrid1(25,2) 
expect Form12.MSFlexGrid1(25,5) 
# the statements menu's load sets every hand-over carrier to not computed
expect Form12.Label2 
expect Form12.Label6 
expect Form12.Label13 
click Form5.Command14
show forms
click Form12.Command15
show forms
click Form5.Command14
click Form12.Command1
show forms
echo -- month by month
click Form13.Command3
click Form9.Command3
show forms
show Form8.MSFlexGrid1
click Form8.Command2
show forms
show Form17.MSFlexGrid1
click Form17.Command2
show forms
expect Form8.MSFlexGrid1(0,2) 
expect Form8.MSFlexGrid1(1,0) 
expect Form17.MSFlexGrid1(0,0) 
expect Form17.MSFlexGrid1(45,1) 
echo -- paid support
click Form13.Command3
click Form9.Command4
show forms
show messages
