# Empty lines at the end of a data file, past the grid's last row, are ignored: a balance-sheet
# registry of 25 lines and two empty ones, a tax income-statement registry of 45 lines and three
# empty ones and a journal of 5999 lines and two empty ones all load. (A line with content past the
# last row still fails: start_refused.)
click Form1.Option2
click Form1.Command1
click Form18.Command4
click Form36.Command1
click Form18.Command1
show messages
show forms
show Form6.MSFlexGrid1(1)
show Form6.MSFlexGrid1(25)
click Form13.Command2
show messages
show form2.MSFlexGrid1(2)
show form2.Label12
type form2.Text1 120
type form2.Text2 100
type form2.Text3 700
type form2.Text4 2000
type form2.Text5 売上
click form2.Command1
show messages
show form2.MSFlexGrid1(3)
echo -- the tax edition
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
show messages
show forms
show Form24.MSFlexGrid1(1)
show Form24.MSFlexGrid1(45)
