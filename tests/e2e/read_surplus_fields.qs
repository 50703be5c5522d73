# A line of a journal or registry file with text in a field beyond its row's last cell (a TAB too
# many) is refused where it is read, with a message naming the file and the line, and nothing of it
# is used; empty fields beyond the last cell (a line that ends in TABs) are dropped. The tax
# income-statement registry has text after the last cell of line 45: the tax edition does not start.
# The no-tax registries end every line with TABs and load. Line 2 of the no-tax journal has an empty
# field after the debit code, which would put the debit name into the credit code and the credit name
# into the amount: the menu's journal button loads nothing of the file, and a posting and the
# statements are then refused, so that the file is never written without its line's last field.
click Form1.Option2
click Form1.Command1
click Form18.Command2
show messages
show forms
echo -- the no-tax edition starts over registry lines that end in TABs
click Form18.Command1
show messages
show Form6.MSFlexGrid1(1)
show Form7.MSFlexGrid1(1)
echo -- its journal file is refused
click Form13.Command2
show messages
show form2.MSFlexGrid1(1)
show form2.MSFlexGrid1(2)
type form2.Text1 125
type form2.Text2 810
type form2.Text3 100
type form2.Text4 500
type form2.Text5 切手
click form2.Command1
show messages
show form2.MSFlexGrid1(3)
echo -- the statements
click form2.Command6
click Form13.Command3
show messages
click Form9.Command1
click Form10.Command1
show messages
show Form10.MSFlexGrid1(1)
