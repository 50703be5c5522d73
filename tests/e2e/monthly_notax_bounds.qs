# The bound of every month on a balanced journal. Each month m has three sales in cash: 1,000 on its
# last day (131, 229, 331, 430, ..., 1231), 10 on its bound (132, 230, 332, 431, ..., 1232: no real day,
# so posting refuses it and only this fixture holds it) and 1 on the first of the next month (201, ...,
# 1301). Month m's line 1 is therefore 1,000 m + 11 (m - 1): the last day counts, the bound and the
# next month's first do not. Beside them: a loan of 500,000 (115), a purchase on account of 30,000
# (620), drawings of 20,000 (905), a contribution of 7,000 (1105), and two loans dated 330.5 (50,
# whole 330: March) and 331.5 (500, whole 332: April), which only a journal edited outside the program
# holds. Cash and capital open at
# 1,000,000 each. Every month's balance sheet, pressed after its income statement, balances; the
# balance sheet's back button reloads both layouts and keeps the carriers.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command3
click Form9.Command2
echo -- month 1
click Form5.Command1
show Form5.MSFlexGrid1(1,2)
show Form5.MSFlexGrid1(43,2)
click Form5.Command14
click Form12.Command2
show Form12.MSFlexGrid1(1,2)
show Form12.MSFlexGrid1(25,2)
show Form12.MSFlexGrid1(25,5)
click Form12.Command15
echo -- month 2
click Form5.Command2
show Form5.MSFlexGrid1(1,2)
show Form5.MSFlexGrid1(43,2)
click Form5.Command14
click Form12.Command3
show Form12.MSFlexGrid1(1,2)
show Form12.MSFlexGrid1(25,2)
show Form12.MSFlexGrid1(25,5)
click Form12.Command15
echo -- month 3
click Form5.Command3
show Form5.MSFlexGrid1(1,2)
show Form5.MSFlexGrid1(43,2)
click Form5.Command14
click Form12.Command4
show Form12.MSFlexGrid1(1,2)
show Form12.MSFlexGrid1(25,2)
show Form12.MSFlexGrid1(25,5)
click Form12.Command15
echo -- month 4
click Form5.Command4
show Form5.MSFlexGrid1(1,2)
show Form5.MSFlexGrid1(43,2)
click Form5.Command14
click Form12.Command5
show Form12.MSFlexGrid1(1,2)
show Form12.MSFlexGrid1(25,2)
show Form12.MSFlexGrid1(25,5)
click Form12.Command15
echo -- month 5
click Form5.Command5
show Form5.MSFlexGrid1(1,2)
show Form5.MSFlexGrid1(43,2)
click Form5.Command14
click Form12.Command6
show Form12.MSFlexGrid1(1,2)
show Form12.MSFlexGrid1(25,2)
show Form12.MSFlexGrid1(25,5)
click Form12.Command15
echo -- month 6
click Form5.Command6
show Form5.MSFlexGrid1(1,2)
show Form5.MSFlexGrid1(43,2)
click Form5.Command14
click Form12.Command7
show Form12.MSFlexGrid1(1,2)
show Form12.MSFlexGrid1(25,2)
show Form12.MSFlexGrid1(25,5)
click Form12.Command15
echo -- month 7
click Form5.Command7
show Form5.MSFlexGrid1(1,2)
show Form5.MSFlexGrid1(43,2)
click Form5.Command14
click Form12.Command8
show Form12.MSFlexGrid1(1,2)
show Form12.MSFlexGrid1(25,2)
show Form12.MSFlexGrid1(25,5)
click Form12.Command15
echo -- month 8
click Form5.Command8
show Form5.MSFlexGrid1(1,2)
show Form5.MSFlexGrid1(43,2)
click Form5.Command14
click Form12.Command9
show Form12.MSFlexGrid1(1,2)
show Form12.MSFlexGrid1(25,2)
show Form12.MSFlexGrid1(25,5)
click Form12.Command15
echo -- month 9
click Form5.Command9
show Form5.MSFlexGrid1(1,2)
show Form5.MSFlexGrid1(43,2)
click Form5.Command14
click Form12.Command10
show Form12.MSFlexGrid1(1,2)
show Form12.MSFlexGrid1(25,2)
show Form12.MSFlexGrid1(25,5)
click Form12.Command15
echo -- month 10
click Form5.Command10
show Form5.MSFlexGrid1(1,2)
show Form5.MSFlexGrid1(43,2)
click Form5.Command14
click Form12.Command11
show Form12.MSFlexGrid1(1,2)
show Form12.MSFlexGrid1(25,2)
show Form12.MSFlexGrid1(25,5)
click Form12.Command15
echo -- month 11
click Form5.Command11
show Form5.MSFlexGrid1(1,2)
show Form5.MSFlexGrid1(43,2)
click Form5.Command14
click Form12.Command12
show Form12.MSFlexGrid1(1,2)
show Form12.MSFlexGrid1(25,2)
show Form12.MSFlexGrid1(25,5)
click Form12.Command15
echo -- month 12
click Form5.Command12
show Form5.MSFlexGrid1(1,2)
show Form5.MSFlexGrid1(43,2)
click Form5.Command14
click Form12.Command13
show Form12.MSFlexGrid1(1,2)
show Form12.MSFlexGrid1(25,2)
show Form12.MSFlexGrid1(25,5)
click Form12.Command15
echo -- every carrier keeps its month
show Form12.Label2
show Form12.Label3
show Form12.Label4
show Form12.Label5
show Form12.Label6
show Form12.Label7
show Form12.Label8
show Form12.Label9
show Form12.Label10
show Form12.Label11
show Form12.Label12
show Form12.Label13
show messages
