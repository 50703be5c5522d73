# How the registry screens treat what the user types: TAB, CR and LF become blanks (they would split
# the row in the file); empty opening balances count as 0; a cell that is no number, or beyond the
# 32-bit range, and a sum beyond it stop the save before any total or file is written.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command1
click Form4.Command2
echo -- TAB, CR and LF in a name and in an amount
select Form6.List1 280
type Form6.Text1 普通\t預金\r\n口座
click Form6.Command2
show Form6.MSFlexGrid1(19,1)
select Form6.List2 100
type Form6.Text2 1.5\t
click Form6.Command3
show Form6.MSFlexGrid1(1,2)
select Form6.List2 620
type Form6.Text2 2
click Form6.Command3
click Form6.Command5
show messages
show Form6.MSFlexGrid1(25,2)
show Form6.MSFlexGrid1(25,5)
show Form6.Label2
echo -- an opening balance that is no number
select Form6.List2 110
type Form6.Text2 1O0
click Form6.Command3
click Form6.Command5
show messages
show Form6.MSFlexGrid1(25,2)
click Form6.Command4
show Form6.MSFlexGrid1(2,2)
echo -- a free account without a name
select Form6.List2 290
type Form6.Text2 x
click Form6.Command3
click Form6.Command5
show messages
click Form6.Command4
echo -- an opening balance beyond the 32-bit range
select Form6.List2 100
type Form6.Text2 2147483648
click Form6.Command3
click Form6.Command5
show messages
echo -- a sum beyond the 32-bit range
type Form6.Text2 2,147,483,647
click Form6.Command3
select Form6.List2 110
type Form6.Text2 1
click Form6.Command3
click Form6.Command5
show messages
show Form6.MSFlexGrid1(25,2)
click Form6.Command4
show Form6.MSFlexGrid1(1,2)
show Form6.MSFlexGrid1(2,2)
