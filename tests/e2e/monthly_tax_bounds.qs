# Every month's bound, on both monthly screens of the tax edition: a sale on the first and on the last
# day of each month (February 29 included, as in every month family) and one dated 0, which counts in
# every month. Month m counts every entry up to its last day and none of the next month: lines 1 and 43
# grow by the month's two sales (the first-day sale net, at the standard rate in odd months and the
# reduced rate in even ones; the last-day sale gross), 仮受消費税 by the first-day sale's tax, and the
# month's balance sheet balances, its right row 24 the month's line 43.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command6
click Form29.Command2
echo -- month 1
click Form32.Command1
show Form32.Label3
show Form32.MSFlexGrid1(1,3)
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
show Form33.Label14
click Form33.Command2
show Form33.MSFlexGrid1(1,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 2
click Form32.Command2
show Form32.Label3
show Form32.MSFlexGrid1(1,3)
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
show Form33.Label14
click Form33.Command3
show Form33.MSFlexGrid1(1,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 3
click Form32.Command3
show Form32.Label3
show Form32.MSFlexGrid1(1,3)
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
show Form33.Label14
click Form33.Command4
show Form33.MSFlexGrid1(1,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 4
click Form32.Command4
show Form32.Label3
show Form32.MSFlexGrid1(1,3)
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
show Form33.Label14
click Form33.Command5
show Form33.MSFlexGrid1(1,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 5
click Form32.Command5
show Form32.Label3
show Form32.MSFlexGrid1(1,3)
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
show Form33.Label14
click Form33.Command6
show Form33.MSFlexGrid1(1,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 6
click Form32.Command6
show Form32.Label3
show Form32.MSFlexGrid1(1,3)
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
show Form33.Label14
click Form33.Command7
show Form33.MSFlexGrid1(1,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 7
click Form32.Command7
show Form32.Label3
show Form32.MSFlexGrid1(1,3)
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
show Form33.Label14
click Form33.Command8
show Form33.MSFlexGrid1(1,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 8
click Form32.Command8
show Form32.Label3
show Form32.MSFlexGrid1(1,3)
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
show Form33.Label14
click Form33.Command9
show Form33.MSFlexGrid1(1,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 9
click Form32.Command9
show Form32.Label3
show Form32.MSFlexGrid1(1,3)
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
show Form33.Label14
click Form33.Command10
show Form33.MSFlexGrid1(1,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 10
click Form32.Command10
show Form32.Label3
show Form32.MSFlexGrid1(1,3)
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
show Form33.Label14
click Form33.Command11
show Form33.MSFlexGrid1(1,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 11
click Form32.Command11
show Form32.Label3
show Form32.MSFlexGrid1(1,3)
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
show Form33.Label14
click Form33.Command12
show Form33.MSFlexGrid1(1,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 12
click Form32.Command12
show Form32.Label3
show Form32.MSFlexGrid1(1,3)
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
show Form33.Label14
click Form33.Command13
show Form33.MSFlexGrid1(1,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
show messages
