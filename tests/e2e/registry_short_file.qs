# A registry file shorter than its layout: the rows beyond its last line take the edition's default
# chart (codes and names) on the report screens as on the registry screens, so no account drops out
# of the statements. The no-tax balance-sheet registry has 10 lines, and 建物 (200, row 11) still
# shows in the balance sheet with its 100,000; the tax income-statement registry has 5 lines, and
# 通信費 (810) still shows in the income statement.
click Form1.Option2
click Form1.Command1
click Form18.Command4
click Form36.Command1
click Form18.Command1
show messages
show Form6.MSFlexGrid1(11)
click Form13.Command3
click Form9.Command1
click Form10.Command1
click Form10.Command2
click Form11.Command1
show messages
show Form11.MSFlexGrid1(11)
show Form11.MSFlexGrid1(25)
echo -- the tax edition
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
show Form24.MSFlexGrid1(12)
click Form19.Command6
click Form29.Command1
click Form30.Command1
show messages
show Form30.MSFlexGrid1(1)
show Form30.MSFlexGrid1(12)
show Form30.MSFlexGrid1(43)
