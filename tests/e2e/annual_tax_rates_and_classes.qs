# How the tax-edition annual statements treat the rate files and the tax classes.
# - The rate files are read and checked at every press before any cell is written: a standard rate
#   that is no number and a missing reduced-rate file (although no entry would need it) each stop the
#   computation with a message naming the file, and the amount columns stay empty.
# - One tax rule for every computation: a side posted to 仮払消費税 or 仮受消費税 counts there once, at its gross
#   amount, whatever its class; a reduced-rate side nets at the reduced rate on an asset (220) and on
#   an expense line (810); a taxed class on cash has no tax part. So the balance sheet balances.
click Form1.Option2
click Form1.Command1
click Form18.Command2
show Form19.Text1
show Form19.Text2
click Form19.Command6
click Form29.Command1
click Form30.Command1
show messages
expect Form30.MSFlexGrid1(1,3) 
expect Form30.MSFlexGrid1(43,3) 
click Form30.Command2
click Form31.Command1
show messages
expect Form31.MSFlexGrid1(1,3) 
click Form31.Command2
echo -- no reduced-rate file
type Form19.Text1 10
click Form19.Command2
click Form19.Command6
click Form29.Command1
click Form30.Command1
show messages
expect Form30.MSFlexGrid1(1,3) 
click Form30.Command2
click Form31.Command2
echo -- both rates registered
type Form19.Text2 8
click Form19.Command7
click Form19.Command6
click Form29.Command1
click Form30.Command1
show Form30.MSFlexGrid1(1,3)
show Form30.MSFlexGrid1(12,3)
show Form30.MSFlexGrid1(43,3)
click Form30.Command2
click Form31.Command1
show Form31.MSFlexGrid1
show messages
