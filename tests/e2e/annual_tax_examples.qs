# The tax edition's examples, one account each, as the one tax rule counts them (rates 10 and 8):
# - standard-rate sides net at 10 %, the sum rounded after every entry (five 1,005 on 810 give 4,570);
# - reduced-rate sides net at 8 % on every line and asset that splits tax: purchases (720), an expense
#   line (860, 1,080 gives 1,000), a building fitting (210), other income (1040, whose tax of 81 goes
#   to 仮受消費税);
# - gross: a tax (770) and the allowance reversal (1030) whatever their class, land (250), a class with
#   a trailing blank (830), a taxed class on cash; the suspense accounts take a side posted to them
#   once, at its gross amount (260 of class 課税: 1,100);
# - sales less a return, and an entry on 700 on both sides with different classes;
# - an entry without a date counts.
# The balance sheet balances. Then the reduced-rate file goes from 8 to 10 through the menu, and the
# next presses use it.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command6
click Form29.Command1
click Form30.Command1
show Form30.MSFlexGrid1
click Form30.Command2
click Form31.Command1
show Form31.MSFlexGrid1
click Form31.Command2
echo -- the reduced rate becomes 10
type Form19.Text2 10
click Form19.Command7
click Form19.Command6
click Form29.Command1
click Form30.Command1
show Form30.MSFlexGrid1(3,3)
show Form30.MSFlexGrid1(17,3)
show Form30.MSFlexGrid1(35,3)
show Form30.MSFlexGrid1(43,3)
click Form30.Command2
click Form31.Command1
show Form31.MSFlexGrid1(12,3)
show Form31.MSFlexGrid1(17,3)
show Form31.MSFlexGrid1(7,7)
show Form31.MSFlexGrid1(25,3)
show Form31.MSFlexGrid1(25,7)
show messages
