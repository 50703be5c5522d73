# Registry files shorter and longer than the grid. The balance-sheet file has one line too many: the
# load fills every row and then fails at the surplus line, at the edition start and at each reload.
# The income-statement file has two lines: a reload replaces those two rows and keeps the rest.
click Form1.Option2
click Form1.Command1
click Form18.Command1
show forms
echo -- every row of the balance-sheet registry came from the file
show Form6.MSFlexGrid1(1,2)
show Form6.MSFlexGrid1(18,1)
show Form6.MSFlexGrid1(25,2)
echo -- the start stopped there: the income-statement registry still holds its default lines
show Form7.MSFlexGrid1(1,1)
echo -- the reload of the short file
click Form7.Command5
show Form7.MSFlexGrid1(1,1)
show Form7.MSFlexGrid1(2,1)
show Form7.MSFlexGrid1(3,1)
show Form7.MSFlexGrid1(45,1)
echo -- the reload of the long file brings every row back and fails again at the surplus line
select Form6.List2 100
type Form6.Text2 5
click Form6.Command3
select Form6.List1 270
type Form6.Text1 保証金
click Form6.Command2
click Form6.Command4
show Form6.MSFlexGrid1(1,2)
show Form6.MSFlexGrid1(18,1)
